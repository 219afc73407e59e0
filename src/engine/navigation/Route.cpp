#include "engine/navigation/Route.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

/// Metres from the way at which a walker has been thrown off it, or has fallen to another floor.
constexpr float strayDistance = 1.2f;
/// Metres from a corner at which it has been rounded.
constexpr float cornerRadius = 0.3f;
/// Metres from the end of the way at which nothing more can be done.
constexpr float endRadius = 0.15f;

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

Route::Route() {
    corridor.init(NavSurface::longestPath + 1);
}

bool Route::Enter(Vec3 position) {
    NavPoint point;
    surface = NavSurface::Nearest(position, NavSurface::snapDistance, point);
    hasPath = false;
    return IsOnMesh();
}

void Route::Leave() {
    surface.reset();
    hasPath = false;
}

bool Route::Plan(Vec3 from, Vec3 to) {
    const auto mesh = surface.lock();
    if (!mesh) return false;
    const auto start = mesh->NearestPoint(from, NavSurface::snapDistance);
    auto end = mesh->NearestPoint(to, NavSurface::snapDistance);
    if (!start || !end) return false;
    const auto polygons = mesh->FindPath(*start, *end);
    if (polygons.empty()) return false;

    corridor.reset(start->polygon, glm::value_ptr(start->position));
    corridor.setCorridor(glm::value_ptr(end->position), polygons.data(), static_cast<int>(polygons.size()));
    destination = to;
    hasPath = true;
    FindCorners(*mesh, from);
    return true;
}

void Route::Follow(Vec3 position) {
    const auto mesh = surface.lock();
    if (!mesh || !hasPath) return;
    corridor.movePosition(glm::value_ptr(position), &mesh->query, &mesh->filter);
    const bool strayed = Distance(glm::make_vec3(corridor.getPos()), position) > strayDistance;
    if (!strayed || !Plan(position, destination)) FindCorners(*mesh, position);
}

float Route::RemainingDistance(Vec3 position) const {
    const float alongPath = LevelDistance(position, nextCorner) + lengthAfterCorner;
    // A destination beside the mesh is further than the path says. Counting that in lets a walker with a stopping
    // distance really get that near, instead of halting short of it for good.
    return alongPath <= endRadius ? 0 : std::max(alongPath, Distance(position, destination));
}

void Route::FindCorners(NavSurface& mesh, Vec3 position) {
    constexpr int maxCorners = 12;
    std::array<Vec3, maxCorners + 1> corners;
    std::array<unsigned char, maxCorners> flags;
    std::array<dtPolyRef, maxCorners> polygons;
    int count = corridor.findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), maxCorners, &mesh.query,
                                     &mesh.filter);
    // The search only compares the midpoints of edges, and leaves detours that a straight look ahead removes.
    if (count > 1) {
        corridor.optimizePathVisibility(glm::value_ptr(corners[1]), LevelDistance(position, corners[1]), &mesh.query,
                                        &mesh.filter);
    }
    corners[count++] = glm::make_vec3(corridor.getTarget());

    int next = 0;
    while (next + 1 < count && LevelDistance(position, corners[next]) < cornerRadius) ++next;
    nextCorner = corners[next];
    lengthAfterCorner = 0;
    for (int i = next + 1; i < count; ++i) lengthAfterCorner += LevelDistance(corners[i - 1], corners[i]);
}

}  // namespace Engine
