#include "bake/clips/Scarf.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

/// Gravity and a light breeze, as the air speed in m/s that would pull as hard.
constexpr Vec3 steadyPull(-1.2f, -2.0f, -0.8f);
/// Seconds that a link takes to follow a change.
constexpr float lag = 0.06f;
/// Metres that the cloth stays above the ground.
constexpr float groundClearance = 0.03f;
/// The sine of the angle above level. Any steeper, and a wind from behind stands the cloth on end.
constexpr float steepestRise = 0.2f;

/// `direction`, kept from passing through the back or the ground.
Vec3 KeepClear(Vec3 direction, const Joint& body, float height, float length) {
    const Vec3 back = body.rotation * Vec3(0, 0, -1);
    direction.y = std::min(direction.y, steepestRise);
    direction += back * std::max(0.25f - glm::dot(direction, back), 0.0f);
    direction = glm::normalize(direction);
    const float lowest = std::min((groundClearance - height) / length, 0.5f);
    if (direction.y >= lowest) return direction;
    const Vec2 level = glm::normalize(Vec2(direction.x + 0.01f, direction.z)) * std::sqrt(1 - lowest * lowest);
    return {level.x, lowest, level.y};
}

void TrailLink(const Rig& rig, Clip& clip, int bone, float place) {
    const Skeleton& skeleton = rig.GetSkeleton();
    const int chest = skeleton.Index("Chest");
    const float length = glm::length(skeleton.Offset(bone));
    const size_t steps = clip.frames.size() - 1;
    const float interval = clip.length / static_cast<float>(steps);
    const auto anchor = [&](size_t i) { return clip.frames[i].root + rig.Locate(clip.frames[i], bone).position; };
    // Whole ripples only, so that a loop has no seam.
    const float meanSpeed = glm::length(clip.frames.back().root) / clip.length;
    const float ripples = std::max(std::round(clip.length * (1 + 0.6f * meanSpeed)), 1.0f);

    Vec3 direction = glm::normalize(steadyPull);
    // A loop runs once more beforehand, to start as it ends.
    for (int pass = clip.loops ? 2 : 1; pass > 0; --pass) {
        for (size_t i = 0; i <= steps; ++i) {
            Frame& frame = clip.frames[i];
            const Vec3 velocity = i > 0 ? (anchor(i) - anchor(i - 1)) / interval : Vec3(0);
            const float phase = 2 * pi * ripples * static_cast<float>(i) / static_cast<float>(steps) - 1.6f * place;
            const Vec3 ripple = Vec3(0.6f * std::cos(phase), 0.8f * std::sin(phase), 0.4f * std::sin(phase));
            const Vec3 pull = steadyPull - velocity + ripple * (0.35f + 0.15f * glm::length(velocity)) * (1 + place);
            if (i > 0)
                direction =
                    glm::mix(direction, pull / std::max(glm::length(pull), 0.5f), 1 - std::exp(-interval / lag));
            direction = KeepClear(direction, rig.Locate(frame, chest), rig.Locate(frame, bone).position.y, length);
            const Quat parent = rig.Locate(frame, skeleton.bones[bone].parent).rotation;
            frame.rotations[bone] = Quat(Vec3(0, 0, -1), glm::inverse(parent) * direction);
        }
    }
}

}  // namespace

void TrailScarf(const Rig& rig, Clip& clip) {
    const std::vector<Bone>& bones = rig.GetSkeleton().bones;
    float place = 0;
    for (int bone = 0; bone < std::ssize(bones); ++bone)
        if (bones[bone].name.starts_with("Scarf")) TrailLink(rig, clip, bone, place++);
}

}  // namespace Bake
