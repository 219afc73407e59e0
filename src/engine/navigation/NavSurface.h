#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A point on a navigation mesh, with its polygon.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// Navigation data in force, with the means to search it.
class NavSurface {
public:
    /// The most polygons in one path. A longer way counts as partial.
    static constexpr int longestPath = 255;
    /// Metres within which a walker or its goal counts as being on the mesh.
    static constexpr float snapDistance = 3;

    NavSurface(const NavMeshData& data, SceneObject& owner);

    static std::vector<std::shared_ptr<NavSurface>>& All();
    /// Removes the surfaces whose owners have been destroyed.
    static void DropOrphans();
    /// The surface that comes nearest to `position`, and in `point` where.
    static std::shared_ptr<NavSurface> Nearest(Vec3 position, float maxDistance, NavPoint& point);

    std::optional<NavPoint> NearestPoint(Vec3 position, float maxDistance) const;
    /// The polygons on the way, valid until the next search. Where the way stops short, `to` is moved to its end.
    std::span<const dtPolyRef> FindPath(const NavPoint& from, NavPoint& to);

    dtNavMeshQuery query;
    dtQueryFilter filter;
    Ref<SceneObject> owner;

private:
    /// Detour writes its links into the tile, so each surface has a copy.
    std::vector<unsigned char> tile;
    dtNavMesh mesh;
    dtPolyRef path[longestPath];
};

}  // namespace Engine
