#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// The walker that a navigation mesh is made for. Lengths are in metres.
struct NavMeshSettings {
    /// Paths keep this far from walls and drops.
    float agentRadius = 0.45f;
    /// Of the tallest walker, who would otherwise be led under awnings.
    float agentHeight = 2.75f;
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
    static std::shared_ptr<NavMeshData> LoadAsset(const std::string& key);
    /// From the solid colliders at and below `map` that are switched on. Throws when they leave nowhere to walk.
    static NavMeshData Bake(const SceneObject& map, const NavMeshSettings& settings = {});
    /// Throws an `EngineError` that starts with `file` when the bytes are damaged.
    static NavMeshData FromBytes(std::string_view bytes, std::string_view file);
    std::string ToBytes() const;

    /// One Detour tile.
    const std::string& Tile() const { return tile; }

private:
    std::string tile;
};

}  // namespace Engine
