#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/math/Bounds.h"

namespace Engine {

/// A node's place relative to its parent.
struct NodePose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

struct ModelNode {
    std::string name;
    /// Always below the node's own index; -1 at the top.
    int parent = -1;
    NodePose rest;
};

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// Linear.
    Vec4 color{1};
    /// Indices into `Model::joints`.
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles that share a material. Seen from the front they wind clockwise, so that
/// `cross(b - a, c - a)` is the outward normal.
struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    /// Linear; multiplies the vertex colours.
    Vec4 color{1};
    Vec3 emissive{0};
    /// It thins out where it would hide what the camera follows. The name of its material ends in "sheer".
    bool isSheer = false;
};

struct ModelJoint {
    int node = 0;
    /// From the space of the vertices to the space of the node.
    Mat4 inverseBind{1};
};

/// The contents of a glTF file, mirrored along x into the engine's space.
struct Model {
    /// Reads a binary or a text glTF file whose buffers are embedded. Throws an `EngineError` that starts with `file`
    /// when it is damaged; in a model that loads, every index is in range and every number is finite.
    static Model FromGltf(std::string_view bytes, std::string_view file);
    static std::shared_ptr<Model> LoadAsset(const std::string& key);

    /// A model without joints has its vertices in model space. In one that has a skin or clips, every vertex is bound
    /// to joints, those of rigid meshes too.
    bool IsSkinned() const { return !joints.empty(); }
    /// -1 when there is none.
    int FindNode(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    /// From each node's space to model space, at rest.
    std::vector<Mat4> RestMatrices() const;

    std::vector<ModelMesh> meshes;
    std::vector<ModelNode> nodes;
    std::vector<ModelJoint> joints;
    std::vector<AnimationClip> clips;
    /// Round all vertices, at rest.
    Bounds bounds;
};

}  // namespace Engine
