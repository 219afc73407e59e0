#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

namespace Engine {

struct NavMeshPath {
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    /// Otherwise the goal is out of reach, and the path ends as near to it as it can.
    bool isComplete = false;
};

/// The navigation meshes that are in force. A path never leads from one to another.
namespace NavMesh {

/// The mesh stays until it is removed, or until `owner` is destroyed.
void AddData(const NavMeshData& data, SceneObject& owner);
void RemoveAllData();

/// The walkable point that is nearest to `position`, if one lies within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
/// False, with no corners, when either end is far from the mesh.
bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);

}  // namespace NavMesh
}  // namespace Engine
