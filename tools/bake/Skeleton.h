#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/Source.h"

namespace Bake {

struct Bone {
    std::string name;
    int parent = -1;
    /// Where the joint rests, in the model's space. No bone is turned at rest.
    Vec3 position{0};
};

/// The bones that all characters share, parents before their children.
struct Skeleton {
    static Skeleton Load(SourceFolder& folder);

    /// -1 when there is no such bone.
    int Find(std::string_view name) const;
    /// As Find, but a missing bone is an error.
    int Index(std::string_view name) const;
    /// The same bone on the other side, or itself for one in the middle.
    int Twin(int bone) const;
    /// From the parent's joint to the bone's.
    Vec3 Offset(int bone) const;
    /// Takes the bone's children along, and does the same on the other side.
    void MoveJoint(int bone, Vec3 position);

    std::vector<Bone> bones;
    /// How far the sole reaches in front of and behind the ankle, in metres.
    float toe = 0;
    float heel = 0;
};

inline Vec3 MirrorX(Vec3 point) {
    return {-point.x, point.y, point.z};
}

}  // namespace Bake
