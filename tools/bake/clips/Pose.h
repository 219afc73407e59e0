#pragma once

#include <array>

#include "bake/Source.h"

namespace Bake {

/// Where a hand or foot should be. It has a goal in two spaces, so that it can pass from one to the other.
struct LimbPose {
    /// From the root: the wrist, or the toe, on which a foot pivots.
    Vec3 place{0};
    /// From the shoulder or hip, in the space of the chest or pelvis.
    Vec3 offset{0};
    /// 0 follows `place`, 1 follows `offset`.
    float carried = 1;
    /// Degrees that the elbow or knee swings outward.
    float swivel = 0;
    Vec3 turn{0};
    /// Where the hand's z axis points. A length below 1 has that much say.
    Vec3 aim{0};
    /// Metres above its goal, to keep something bulky out of the ground.
    float lift = 0;
};

enum Limb { RightArm, LeftArm, RightLeg, LeftLeg };

constexpr Limb allLimbs[] = {RightArm, LeftArm, RightLeg, LeftLeg};

constexpr bool IsLeg(Limb limb) {
    return limb == RightLeg || limb == LeftLeg;
}

constexpr bool IsLeft(Limb limb) {
    return limb == LeftArm || limb == LeftLeg;
}

/// The controls of a character at one moment. Only floats: they are interpolated as one row of channels.
struct Pose {
    Vec3 root{0};
    Vec3 hips{0};
    Vec3 pelvis{0};
    Vec3 spine{0};
    Vec3 head{0};
    /// 0: the head turns with the chest. 1: it faces forward whatever the body does.
    float gaze = 0;
    std::array<LimbPose, 4> limbs;
};

/// Sets the channel that a source names; false when there is none of that name. Sources place a foot by its ankle, so
/// set its turn first: the toe is `toe` metres that way.
bool SetChannel(Pose& pose, std::string_view name, const Source& value, float toe);

/// Left for right.
Pose Mirrored(Pose pose);

/// Travel and legs swung `degrees` to the right, under a chest that stays turned to the front.
Pose Headed(Pose pose, float degrees);

}  // namespace Bake
