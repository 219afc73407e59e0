/*
 * Bakes the solid colliders of a map into one Detour tile. Their shapes are drawn into a field of
 * voxels, from which the spans that the agent cannot stand on are struck out. What is left is
 * narrowed, split into regions and traced into polygons, which Detour then packs. A step that
 * fails throws through `Require`, and the `Owned` pointers free what was allocated up to then.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/EngineError.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

/// Metres. A larger map is a mistake, and would take all memory to bake.
constexpr float largestExtent = 500;
/// Square metres below which a separate patch, such as the top of a crate, is left out.
constexpr float smallestPatch = 4;

// Recast and Detour allocate by their own functions, so each object must go back through the one
// that matches it.
template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw EngineError("baking the navigation mesh failed: {}", step);
}

/// Turns shapes into spans of solid voxels.
struct Rasterizer {
    void operator()(const TriangleShape& triangle) const {
        const Vec3 normal = glm::normalize(Cross(triangle.b - triangle.a, triangle.c - triangle.a));
        // `abs` makes the winding of a triangle irrelevant: a floor counts from either side.
        Draw(triangle, std::abs(normal.y) >= minGroundNormalY);
    }

    void operator()(const BoxShape& box) const {
        for (int axis = 0; axis < 3; ++axis) {
            // The two other axes span the face, in cyclic order: for axis 1 they are 2 and 0.
            const Vec3 u = box.axes[(axis + 1) % 3] * box.halfSize[(axis + 1) % 3];
            const Vec3 v = box.axes[(axis + 2) % 3] * box.halfSize[(axis + 2) % 3];
            for (const float side : {1.f, -1.f}) {
                const Vec3 normal = box.axes[axis] * side;
                const Vec3 middle = box.center + normal * box.halfSize[axis];
                // There is no `abs` here, since a face of a box knows its outer side: the
                // underside must not become ground.
                DrawQuad(middle - u - v, middle + u - v, middle + u + v, middle - u + v, normal.y >= minGroundNormalY);
            }
        }
    }

    /// As a prism: nobody is routed over something round.
    void operator()(const CapsuleShape& capsule) const {
        constexpr int sides = 12;
        // A capsule with equal ends is a sphere. It has no direction to normalize, so it is stood
        // upright.
        const Vec3 axis = capsule.a == capsule.b ? Vec3(0, 1, 0) : glm::normalize(capsule.b - capsule.a);
        // The cross product needs a vector that is not parallel to the axis; x gives way to y once
        // the axis comes within about 26 degrees of it.
        const Vec3 u = glm::normalize(Cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
        const auto spoke = [&](int i) {
            return AngleAxis(360.f * static_cast<float>(i) / sides, axis) * u * capsule.radius;
        };
        // Lengthened by the radius at each end to reach as far as the round caps: ends 1 m apart
        // with a radius of 0.5 m make a prism of 2 m.
        const Vec3 a = capsule.a - axis * capsule.radius, b = capsule.b + axis * capsule.radius;
        for (int i = 0; i < sides; ++i) {
            DrawQuad(a + spoke(i), a + spoke(i + 1), b + spoke(i + 1), b + spoke(i), false);
            for (const Vec3 end : {a, b}) Draw({end, end + spoke(i), end + spoke(i + 1)}, false);
        }
    }

    // The corners must go round the edge in order, as the quad is split along the line from `a` to
    // `c`.
    void DrawQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, bool walkable) const {
        Draw({a, b, c}, walkable);
        Draw({a, c, d}, walkable);
    }

    void Draw(const TriangleShape& t, bool walkable) const {
        // The final 1 lets walkable ground win where two tops in a column lie within one voxel of
        // each other.
        Require(rcRasterizeTriangle(&context, glm::value_ptr(t.a), glm::value_ptr(t.b), glm::value_ptr(t.c),
                                    walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1),
                "voxels");
    }

    rcContext& context;
    rcHeightfield& field;
    float minGroundNormalY;
};

/// The floors that the agent fits on, narrowed by its radius and divided into regions.
Owned<rcCompactHeightfield, rcFreeCompactHeightfield> FindFloors(rcContext& context, std::span<const Convex> shapes,
                                                                 const NavMeshSettings& settings) {
    // From here on lengths are in voxels. The defaults give a height of 55, a climb of 7, a radius
    // of 3 and a smallest region of 177 cells. The height is rounded up, so that the agent is not
    // led under a ceiling slightly too low for it.
    const int height = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    const int climb = static_cast<int>(std::lround(settings.maxStepHeight / settings.cellHeight));
    const int radius = static_cast<int>(std::lround(settings.agentRadius / settings.cellSize));
    const int smallestRegion = static_cast<int>(smallestPatch / (settings.cellSize * settings.cellSize));

    Require(!shapes.empty(), "there are no solid colliders");
    const Bounds bounds = BoundsOf(shapes);
    Require(glm::all(glm::lessThan(bounds.Size(), Vec3(largestExtent))), "the colliders lie too far apart");
    // Half a cell of margin keeps floors at round heights away from the boundaries between cells.
    const Vec3 low = bounds.min - Vec3(0, settings.cellHeight / 2, 0),
               high = bounds.max + Vec3(0, settings.cellHeight, 0);
    int width = 0, depth = 0;
    rcCalcGridSize(glm::value_ptr(low), glm::value_ptr(high), settings.cellSize, &width, &depth);
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    Require(rcCreateHeightfield(&context, *field, width, depth, glm::value_ptr(low), glm::value_ptr(high),
                                settings.cellSize, settings.cellHeight),
            "voxels");
    // The slope becomes the least `y` of a unit normal: 46 degrees give about 0.69, and flatter
    // ground has more.
    const Rasterizer rasterizer{context, *field, std::cos(Radians(settings.maxSlopeAngle))};
    for (const Convex& shape : shapes) std::visit(rasterizer, shape);
    // The order matters: the first filter makes low obstacles walkable where they can be stepped
    // onto, and the other two then strike out ledges and low headroom, on those as well.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterLedgeSpans(&context, height, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floors(rcAllocCompactHeightfield());
    // Each stage reads what the one before it left, and `&&` stops at the first failure. Eroding
    // comes before the regions, so that they cover only floor where the agent's centre may be.
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *floors) &&
                rcErodeWalkableArea(&context, radius, *floors) && rcBuildDistanceField(&context, *floors) &&
                rcBuildRegions(&context, *floors, 0, smallestRegion, 4 * smallestRegion),
            "regions");
    return floors;
}

}  // namespace

NavMeshData NavMeshData::Bake(const SceneObject& map, const NavMeshSettings& settings) {
    std::vector<Convex> shapes;
    for (const Ref<Collider>& collider : map.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger()) {
            // The shapes are in world space, and so is the mesh; queries need no conversion.
            collider->AppendShapes(collider->Owner().WorldMatrix(), shapes);
        }
    }
    rcContext context(false);
    const auto floors = FindFloors(context, shapes, settings);

    // Very long edges make for thin polygons, and those for crooked paths.
    const int longestEdge = static_cast<int>(8 / settings.cellSize);
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Polygons get at most as many corners as Detour can hold. Heights are sampled every six cells
    // and may be off by two voxels, which is 0.9 m and 0.1 m with the defaults.
    Require(
        rcBuildContours(&context, *floors, 1, longestEdge, *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
            rcBuildPolyMeshDetail(&context, *mesh, *floors, 6 * settings.cellSize, 2 * settings.cellHeight, *detail),
        "polygons");
    Require(mesh->npolys > 0, "there is nowhere to walk");
    // Recast leaves the flags at zero, and a `dtQueryFilter` passes only polygons that share a
    // flag with it. Without this, no search would find anything.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    // Zeroed, so that what is not set below, such as off-mesh connections, counts as none.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyFlags = mesh->flags;
    params.polyAreas = mesh->areas;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    // Detour takes these in metres, unlike the voxel counts given to Recast. The vertices are
    // still in cells, which `cs` and `ch` scale back.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxStepHeight;
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &bytes, &size), "too many polygons");
    // Takes over Detour's buffer before the copy, so that it is freed even if `assign` throws.
    const Owned<unsigned char, dtFree> owned(bytes);
    NavMeshData data;
    data.tile.assign(bytes, bytes + size);
    return data;
}

}  // namespace Engine
