#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bake/Skeleton.h"
#include "bake/Source.h"

namespace Bake {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    int bone = 0;
    int otherBone = 0;
    /// The share of `otherBone`.
    float blend = 0;
    bool isSheer = false;
};

struct Surface {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// The faces that are sheer, or those that are not.
    Surface Only(bool isSheer) const;
};

/// A box that stops characters.
struct Block {
    /// From a cube of side 1 round the origin.
    Mat4 transform;
    /// "Default" for a solid shape and "Barrier" for a barrier, both of which stop the camera as well, or "Fence" for a
    /// barrier that stops characters alone.
    std::string layer = "Default";
};

struct Mesh {
    Surface lit;
    Surface glowing;
    std::optional<Skeleton> skeleton;
    std::vector<Block> blocks;
};

/// Builds the shape list `name`, in engine space. docs/art.md describes the format.
Mesh BuildMesh(SourceFolder& folder, const std::string& name);

}  // namespace Bake
