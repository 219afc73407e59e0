#pragma once

#include <array>
#include <vector>

#include "bake/Skeleton.h"
#include "bake/clips/Pose.h"

namespace Bake {

/// The bones at one moment, as a clip stores them.
struct Frame {
    Vec3 root{0};
    Vec3 hips{0};
    /// Of each bone, relative to its parent.
    std::vector<Quat> rotations;
};

/// A bone's place and turn, seen from the root.
struct Joint {
    Vec3 position{0};
    Quat rotation = noRotation;
};

/// Turns poses into bone rotations.
class Rig {
public:
    explicit Rig(Skeleton skeleton);

    const Skeleton& GetSkeleton() const { return skeleton; }
    Pose RestPose() const;
    /// Works out each limb's goal in the space that the pose did not give it in.
    void Complete(Pose& pose) const;
    Frame Solve(Pose pose) const;
    Joint Locate(const Frame& frame, int bone) const;

private:
    struct Chain {
        int upper, lower, end;
        float upperLength, lowerLength;
    };

    Frame SolveTrunk(const Pose& pose) const;
    void SolveLimb(Frame& frame, const Pose& pose, Limb limb, float lift) const;
    /// The shoulder or hip, turned like the chest or pelvis.
    Joint Socket(const Frame& frame, Limb limb) const;
    /// From a limb's `place` to its wrist or ankle.
    Vec3 PlaceToEnd(const LimbPose& goal, Limb limb) const;
    /// How far a toe or heel is under the ground.
    float Sinking(const Frame& frame, Limb leg) const;
    /// How far the hips must come down for a foot on the ground to be within reach.
    float Shortfall(const Frame& frame, const Pose& pose, Limb leg) const;

    Skeleton skeleton;
    int hips, spine, chest, neck, head;
    std::array<Chain, 4> chains;
};

}  // namespace Bake
