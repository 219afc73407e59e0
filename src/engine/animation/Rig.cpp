/*
 * Turns a mix of clips into node poses on a model's skeleton, and measures how far a clip carries
 * the root. The constructor settles which tracks drive which node and how much distances are
 * scaled; the sampling methods only read that.
 */
#include "engine/animation/Rig.h"

#include <cmath>

namespace Engine {
namespace {

float HipsHeight(const Model& model) {
    const int hips = model.FindNode("Hips");
    return hips < 0 ? 0 : model.RestMatrices()[hips][3].y;
}

/// Continues `motion` with what the tracks do between two times.
void Append(RootMotion& motion, const NodeTracks& root, float from, float to) {
    // `toFrame` leads from the clip's frame at `from` to the frame of the movement so far. If that
    // has already turned by 90 degrees and the clip starts unturned, the new offset is turned by
    // 90 degrees too.
    const Vec3 offset = root.position.Sample(to, Vec3(0)) - root.position.Sample(from, Vec3(0));
    const Quat toFrame = motion.rotation * Inverse(root.rotation.Sample(from, noRotation));
    motion.position += toFrame * offset;
    motion.rotation = toFrame * root.rotation.Sample(to, noRotation);
}

}  // namespace

Rig::Rig(const Model& model, const Model& clipSource) : model(&model), rootTracks(clipSource.FindNode("Root")) {
    for (const ModelNode& node : model.nodes) {
        const int tracks = &model == &clipSource ? int(trackIndices.size()) : clipSource.FindNode(node.name);
        // Root gets -1 like a node without a match, so `LocalPose` leaves it at rest and only
        // `Travel` reads its tracks.
        trackIndices.push_back(tracks == rootTracks ? -1 : tracks);
    }
    const float own = HipsHeight(model), source = HipsHeight(clipSource);
    // Hips at 0.5 on a source with hips at 1 give 0.5. A missing or zero height keeps the scale at
    // 1.
    if (own > 0 && source > 0) strideScale = own / source;
}

NodePose Rig::LocalPose(int node, const ClipMix& mix) const {
    const NodePose& rest = model->nodes[node].rest;
    NodePose pose = rest;
    if (trackIndices[node] < 0) return pose;

    float total = 0;
    for (const ClipMix::Entry& entry : mix.Entries()) {
        if (entry.weight <= 0) continue;
        total += entry.weight;
        // A running average: weights 1, 1 and 2 give shares 1, 1/2 and 1/2, which leaves 1/4, 1/4
        // and 1/2 in the result. The first share is 1, so the rest pose drops out.
        const float share = entry.weight / total;
        const NodeTracks& tracks = entry.clip->tracks[trackIndices[node]];
        // The fallback is divided by the scale first, so that a node without position keys ends up
        // exactly at its own rest position.
        const Vec3 position = tracks.position.Sample(entry.time, rest.position / strideScale) * strideScale;
        pose.position = Interpolate(pose.position, position, share);
        pose.rotation = Interpolate(pose.rotation, tracks.rotation.Sample(entry.time, rest.rotation), share);
        pose.scale = Interpolate(pose.scale, tracks.scale.Sample(entry.time, rest.scale), share);
    }
    return pose;
}

Mat4 Rig::NodeMatrix(int node, const ClipMix& mix) const {
    Mat4 matrix = LocalPose(node, mix).Matrix();
    while ((node = model->nodes[node].parent) >= 0) matrix = LocalPose(node, mix).Matrix() * matrix;
    return matrix;
}

RootMotion Rig::Travel(const AnimationClip& clip, float from, float to, bool loop) const {
    RootMotion motion;
    if (rootTracks < 0) return motion;
    const NodeTracks& root = clip.tracks[rootTracks];
    if (loop) {
        const float plays = std::floor(from);
        from -= plays;
        // Going from 0.8 to 2.3 appends 0.8 to 1, then 0 to 1, and leaves 0 to 0.3 for the call
        // below.
        for (to -= plays; to > 1; to -= 1, from = 0) Append(motion, root, from * clip.duration, clip.duration);
    }
    Append(motion, root, from * clip.duration, to * clip.duration);
    motion.position *= strideScale;
    return motion;
}

}  // namespace Engine
