#include "bake/clips/Timeline.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Bake {
namespace {

using Channels = std::array<float, sizeof(Pose) / sizeof(float)>;

/// Hands and feet are interpolated where they are in the world, or the root would drag a planted foot along.
Channels ToChannels(Pose pose) {
    for (LimbPose& limb : pose.limbs) limb.place += pose.root;
    return std::bit_cast<Channels>(pose);
}

Pose ToPose(const Channels& channels) {
    auto pose = std::bit_cast<Pose>(channels);
    for (LimbPose& limb : pose.limbs) limb.place -= pose.root;
    return pose;
}

/// Each channel's mean rate between key `from` and the next. Beyond the ends of a clip that does not loop, 0.
Channels Rates(const Timeline& timeline, ptrdiff_t from) {
    const ptrdiff_t spans = std::ssize(timeline.keys) - 1;
    if (!timeline.loops && (from < 0 || from >= spans)) return {};
    const Key& first = timeline.keys[(from + spans) % spans];
    const Key& second = (&first)[1];
    const Channels start = ToChannels(first.pose);
    Channels rates = ToChannels(second.pose);
    for (size_t i = 0; i < rates.size(); ++i) rates[i] = (rates[i] - start[i]) / (second.time - first.time);
    return rates;
}

/// The rate through a key that keeps the curve from overshooting on either side of it.
float Tangent(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The share of the way covered at `t`, for a cubic that leaves and arrives at these multiples of its mean rate.
float Progress(float t, float leaving, float arriving) {
    return t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

/// How high a foot is lifted halfway between two keys, so that it steps, takes off or lands without sliding.
float StepHeight(const Pose& from, const Pose& to, Limb leg) {
    const LimbPose& first = from.limbs[leg];
    const LimbPose& second = to.limbs[leg];
    const bool staysDown = first.carried + second.carried == 0 && std::max(first.place.y, second.place.y) < 0.01f;
    if (!staysDown && first.carried == second.carried) return 0;
    return std::min(0.3f * glm::distance(from.root + first.place, to.root + second.place), 0.11f);
}

}  // namespace

Pose Timeline::Sample(float time) const {
    ptrdiff_t span = 0;
    while (span + 2 < std::ssize(keys) && keys[span + 1].time <= time) ++span;
    const Key& from = keys[span];
    const Key& to = keys[span + 1];
    const float duration = to.time - from.time;
    const float t = std::clamp((time - from.time) / duration, 0.0f, 1.0f);

    const Channels before = Rates(*this, span - 1), rates = Rates(*this, span), after = Rates(*this, span + 1);
    Channels channels = ToChannels(from.pose);
    for (size_t i = 0; i < channels.size(); ++i) {
        if (rates[i] == 0) continue;
        float leaving = Tangent(before[i], rates[i]) / rates[i];
        float arriving = Tangent(rates[i], after[i]) / rates[i];
        switch (to.ease) {
            case Approach::Smooth: break;
            case Approach::In: leaving = std::min(leaving, 1.0f), arriving = 2 - leaving; break;
            case Approach::Out: leaving = 2.5f, arriving = std::min(arriving, 0.5f); break;
            case Approach::Linear: leaving = arriving = 1; break;
        }
        channels[i] += rates[i] * duration * Progress(t, leaving, arriving);
    }

    Pose pose = ToPose(channels);
    for (Limb leg : {RightLeg, LeftLeg})
        pose.limbs[leg].place.y += StepHeight(from.pose, to.pose, leg) * std::sin(pi * t);
    return pose;
}

}  // namespace Bake
