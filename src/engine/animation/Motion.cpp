#include "engine/animation/Motion.h"

#include "engine/assets/AnimationClip.h"

namespace Engine {
namespace {

/// A clip that is a single pose still takes this long, so that exit times and marks come.
constexpr float shortestClip = 0.01f;
/// A child with less influence cannot be seen and is not sampled.
constexpr float negligible = 0.001f;

/// Falls from 1 at the child's own point to 0 at any other's. On a line this is plain interpolation between neighbours.
float Influence(const Motion& child, std::span<const Motion> siblings, Vec2 at) {
    float influence = 1;
    for (const Motion& other : siblings) {
        if (&other == &child) continue;
        const Vec2 edge = other.point - child.point;
        influence = std::min(influence, 1 - glm::dot(at - child.point, edge) / glm::dot(edge, edge));
        if (influence < negligible) return 0;
    }
    return influence;
}

}  // namespace

float Motion::Gather(std::span<const float> parameters, float weight, ClipMix& mix) const {
    if (clip) {
        mix.Add({clip, weight});
        return speed / std::max(clip->duration, shortestClip);
    }
    if (children.empty()) return speed;

    const Vec2 at(parameters[parameterX], parameterY < 0 ? 0 : parameters[parameterY]);
    std::array<float, maxChildren> influences;
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) total += influences[i] = Influence(children[i], children, at);

    float pace = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (influences[i] == 0) continue;
        const float share = influences[i] / total;
        pace += share * children[i].Gather(parameters, weight * share, mix);
    }
    return speed * pace;
}

}  // namespace Engine
