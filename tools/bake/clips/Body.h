#pragma once

#include <string>
#include <vector>

#include "bake/clips/Rig.h"
#include "bake/model/ShapeList.h"

namespace Bake {

/// The bulk of one character, which the bones alone know nothing of.
class Body {
public:
    /// `mesh` is skinned, and may be larger or broader than the `shared` skeleton that clips are solved on.
    Body(const Mesh& mesh, const Rig& shared);

    /// Solves the pose with the hips, hands and feet raised as far as it takes to keep this body out of the ground.
    Frame Fit(Pose pose) const;

private:
    /// How far the lowest of these bones' points is under the ground.
    float Sinking(const Frame& frame, std::initializer_list<std::string> bones) const;

    const Rig& shared;
    /// Shrunk until its hips are as high as the shared skeleton's.
    Rig own;
    /// For each bone, the points that it carries, from its joint.
    std::vector<std::vector<Vec3>> points;
};

}  // namespace Bake
