/*
 * Keeps a character's bulk out of the ground when a pose is solved. The constructor gathers the
 * mesh's vertices by bone, at a size where the hips are as high as the shared skeleton's. Fit
 * solves a pose on the shared rig, measures with Sinking how deep those points lie, raises hips or
 * limbs by that much and solves again. The shared rig is held by reference and has to outlive the
 * Body.
 */
#include "bake/clips/Body.h"

#include <algorithm>

namespace Bake {
namespace {

/// Metres that clothes and soles give, so that a body lies on the ground and does not balance on one corner.
constexpr float give = 0.02f;

float ScaleOf(const Skeleton& own, const Skeleton& shared) {
    const int hips = shared.Index("Hips");
    // The index is looked up in one skeleton and used in both, so they have to list their bones in
    // the same order. Hips at 1.2 against 1.0 give a scale of 1.2.
    return own.bones[hips].position.y / shared.bones[hips].position.y;
}

Skeleton Shrunk(Skeleton own, const Skeleton& shared) {
    const float scale = ScaleOf(own, shared);
    for (Bone& bone : own.bones) bone.position /= scale;
    return own;
}

}  // namespace

Body::Body(const Mesh& mesh, const Rig& shared)
    : shared(shared), own(Shrunk(*mesh.skeleton, shared.GetSkeleton())), points(mesh.skeleton->bones.size()) {
    const float scale = ScaleOf(*mesh.skeleton, shared.GetSkeleton());
    for (const Vertex& vertex : mesh.lit.vertices) {
        // Measured from the joint and in the shrunk size, to match the joints of `own`. A blended
        // vertex counts for its main bone alone.
        const Vec3 point = (vertex.position - mesh.skeleton->bones[vertex.bone].position) / scale;
        std::vector<Vec3>& carried = points[vertex.bone];
        // Triangles that share a corner often repeat its position, and Sinking goes through these
        // points for every frame.
        if (std::ranges::find(carried, point) == carried.end()) carried.push_back(point);
    }
}

Frame Body::Fit(Pose pose) const {
    Frame frame = shared.Solve(pose);
    const auto raise = [&](float& height, std::initializer_list<std::string> bones) {
        // A limb bends as it is raised, so one try is not enough.
        for (int tries = 0; tries < 3; ++tries) {
            const float depth = Sinking(frame, bones);
            if (depth == 0) return;
            height += depth;
            frame = shared.Solve(pose);
        }
    };
    // The order matters: raising the hips moves the whole body, so the trunk goes first, then the
    // feet. The hips may rise once more for the legs, and the arms come last, when the hips are
    // settled.
    raise(pose.hips.y, {"Hips", "Spine", "Chest", "Head"});
    raise(pose.limbs[RightLeg].lift, {"RightFoot"});
    raise(pose.limbs[LeftLeg].lift, {"LeftFoot"});
    raise(pose.hips.y, {"RightUpperLeg", "RightLowerLeg", "LeftUpperLeg", "LeftLowerLeg"});
    raise(pose.limbs[RightArm].lift, {"RightLowerArm", "RightHand"});
    raise(pose.limbs[LeftArm].lift, {"LeftLowerArm", "LeftHand"});
    return frame;
}

float Body::Sinking(const Frame& frame, std::initializer_list<std::string> bones) const {
    float depth = 0;
    for (const std::string& name : bones) {
        const int bone = own.GetSkeleton().Index(name);
        const Joint joint = own.Locate(frame, bone);
        // Up as the bone sees it. Its dot product with a point is the point's height above the
        // joint, which spares turning every point into the model's space.
        const Vec3 up = glm::inverse(joint.rotation) * Vec3(0, 1, 0);
        // A point 0.12 below a joint that is 0.05 high lies at -0.07, and 0.05 remains after
        // `give`. Depth starts at 0, so a body above the ground is not pulled down.
        for (Vec3 point : points[bone]) depth = std::max(depth, -give - joint.position.y - glm::dot(point, up));
    }
    return depth;
}

}  // namespace Bake
