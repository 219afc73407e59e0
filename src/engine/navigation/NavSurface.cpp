/*
 * Keeps the surfaces in force and searches them with Detour. A position is first snapped to a
 * polygon, by `Nearest` across all surfaces or by `NearestPoint` on one, and `FindPath` then links
 * two such points. Its result lies in a buffer that the surface reuses.
 */
#include "engine/navigation/NavSurface.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Surfaces {
    std::vector<std::shared_ptr<NavSurface>> all;
};

}  // namespace

NavSurface::NavSurface(const NavMeshData& data, SceneObject& owner)
    : owner(&owner), tile(data.Tile().begin(), data.Tile().end()) {
    constexpr int searchNodes = 2048;
    // With flags of 0 Detour does not take over the bytes, so `tile` must outlive `mesh` and stay
    // unchanged in size.
    if (tile.empty() || dtStatusFailed(mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(query.init(&mesh, searchNodes))) {
        throw EngineError("{}: its navigation data cannot be used", owner.Path());
    }
}

std::vector<std::shared_ptr<NavSurface>>& NavSurface::All() {
    return AppLocal<Surfaces>().all;
}

void NavSurface::DropOrphans() {
    // Routes hold their surface weakly, so erasing it here also takes its agents off the mesh.
    std::erase_if(All(), [](const auto& surface) { return !surface->owner; });
}

std::shared_ptr<NavSurface> NavSurface::Nearest(Vec3 position, float maxDistance, NavPoint& point) {
    DropOrphans();
    std::shared_ptr<NavSurface> nearest;
    for (const auto& surface : All()) {
        if (const auto found = surface->NearestPoint(position, maxDistance)) {
            nearest = surface;
            point = *found;
            // Each find shortens the reach for the rest: after one at 2 m, a later surface must
            // lie within 2 m.
            maxDistance = Distance(position, point.position);
        }
    }
    return nearest;
}

std::optional<NavPoint> NavSurface::NearestPoint(Vec3 position, float maxDistance) const {
    if (!IsFinite(position)) {
        Log::Error("A navigation query with a position that is not finite was refused");
        return std::nullopt;
    }
    // The cost grows with the polygons in reach, and the answer is nearly always underfoot.
    constexpr float nearby = 1, everywhere = 1e4f;
    for (const float reach : {std::min(nearby, maxDistance), std::min(everywhere, maxDistance)}) {
        NavPoint point;
        query.findNearestPoly(glm::value_ptr(position), glm::value_ptr(Vec3(reach)), &filter, &point.polygon,
                              glm::value_ptr(point.position));
        // Detour searches a box, whose corners lie beyond `reach`, so the true distance is checked
        // too.
        if (point.polygon != 0 && Distance(point.position, position) <= reach) return point;
    }
    return std::nullopt;
}

std::span<const dtPolyRef> NavSurface::FindPath(const NavPoint& from, NavPoint& to) {
    int count = 0;
    query.findPath(from.polygon, to.polygon, glm::value_ptr(from.position), glm::value_ptr(to.position), &filter, path,
                   &count, longestPath);
    // The last polygon differs when the goal is out of reach or the way exceeds `longestPath`. The
    // goal is then drawn onto that polygon, and the changed `to.polygon` tells the caller.
    if (count > 0 && path[count - 1] != to.polygon) {
        const Vec3 goal = to.position;
        to.polygon = path[count - 1];
        query.closestPointOnPoly(to.polygon, glm::value_ptr(goal), glm::value_ptr(to.position), nullptr);
    }
    return {path, static_cast<size_t>(count)};
}

}  // namespace Engine
