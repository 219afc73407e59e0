#pragma once

#include <vector>

#include "engine/animation/ClipMix.h"
#include "engine/assets/Model.h"
#include "engine/core/ObjectHeap.h"

namespace Engine {

/// A movement in the frame in which it began.
struct RootMotion {
    Vec3 position{0};
    Quat rotation = noRotation;
};

/// Plays the clips of one model on the skeleton of another, matching nodes by name. The clips' distances grow with the
/// height of the hips, so that longer legs take longer strides.
///
/// What a clip does to the node "Root" is root motion and is no part of the pose.
class Rig {
public:
    Rig(const Model& model, const Model& clipSource);

    NodePose LocalPose(int node, const ClipMix& mix) const;
    /// From the node's space to model space. Samples only the node and its ancestors.
    Mat4 NodeMatrix(int node, const ClipMix& mix) const;
    /// `from` and `to` count plays; a clip that does not loop stands still after the first.
    RootMotion Travel(const AnimationClip& clip, float from, float to, bool loop) const;

private:
    const Model* model;
    /// For each node of the model, its tracks in a clip, or -1.
    ObjectHeap::Vector<int> trackIndices;
    int rootTracks;
    float strideScale = 1;
};

}  // namespace Engine
