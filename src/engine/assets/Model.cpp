/*
 * Builds a model from an asset's bytes and answers lookups by name with a linear search, in which
 * the first match wins.
 */
#include "engine/assets/Model.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<Model> Model::LoadAsset(const std::string& key) {
    return std::make_shared<Model>(FromGltf(Assets::Bytes(key), key));
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? -1 : int(found - nodes.begin());
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::vector<Mat4> Model::RestMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(nodes.size());
    for (const ModelNode& node : nodes) {
        // Parents come before their children in `nodes`, so the parent's matrix is already in the
        // list: node 3 with parent 1 takes entry 1 times its own rest matrix.
        matrices.push_back(node.parent < 0 ? node.rest.Matrix() : matrices[node.parent] * node.rest.Matrix());
    }
    return matrices;
}

}  // namespace Engine
