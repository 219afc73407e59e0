#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/physics/Convex.h"

namespace Engine {

/// The walker that a navigation mesh is made for. Lengths are in metres.
struct NavMeshSettings {
    /// Paths keep this far from walls and drops.
    float agentRadius = 0.45f;
    float agentHeight = 1.8f;
    /// Above the motor's own step height, paths lead over steps that it cannot take.
    float maxStepHeight = 0.35f;
    /// Degrees.
    float maxSlopeAngle = 46;
    /// Halving it makes baking four times as slow.
    float cellSize = 0.15f;
    float cellHeight = 0.05f;
};

/// Where one can walk on a map, in the form that is stored in a ".nav" file.
class NavMeshData {
public:
    /// Throws an `EngineError` when the shapes leave nowhere to walk.
    static NavMeshData Bake(std::span<const Convex> shapes, const NavMeshSettings& settings = {});
    /// Throws an `EngineError` that starts with `file` when the bytes are damaged.
    static NavMeshData FromBytes(std::string_view bytes, std::string_view file);
    std::string ToBytes() const;

    /// One Detour tile.
    const std::string& Tile() const { return tile; }

private:
    std::string tile;
};

}  // namespace Engine
