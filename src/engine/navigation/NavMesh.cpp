/*
 * Answers one-off queries against the surfaces that `NavSurface::All` holds. The start picks the
 * surface, and the end is sought on that one alone.
 */
#include "engine/navigation/NavMesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavSurface.h"

namespace Engine::NavMesh {

void AddData(const NavMeshData& data, SceneObject& owner) {
    NavSurface::All().push_back(std::make_shared<NavSurface>(data, owner));
}

void RemoveAllData() {
    NavSurface::All().clear();
}

std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) {
    NavPoint point;
    if (!NavSurface::Nearest(position, maxDistance, point)) return std::nullopt;
    return point.position;
}

bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
    path.corners.clear();
    path.isComplete = false;
    NavPoint start;
    const auto surface = NavSurface::Nearest(from, NavSurface::snapDistance, start);
    const auto goal = surface ? surface->NearestPoint(to, NavSurface::snapDistance) : std::nullopt;
    if (!goal) return false;

    NavPoint end = *goal;
    const auto polygons = surface->FindPath(start, end);
    int count = 0;
    // Room for the start, the end and a corner at each border between polygons: three polygons
    // need four places. Without polygons there is still one, so `front` is valid.
    path.corners.resize(polygons.size() + 1);
    surface->query.findStraightPath(glm::value_ptr(start.position), glm::value_ptr(end.position), polygons.data(),
                                    static_cast<int>(polygons.size()), glm::value_ptr(path.corners.front()), nullptr,
                                    nullptr, &count, static_cast<int>(path.corners.size()));
    path.corners.resize(count);
    // `FindPath` moves `end` to another polygon when the way stops short, so comparing it with the
    // untouched `goal` tells a partial path from a whole one.
    path.isComplete = count > 0 && end.polygon == goal->polygon;
    return count > 0;
}

}  // namespace Engine::NavMesh
