/*
 * Answers casts and overlap tests against the collision world. A query encloses its shape in a
 * box, refuses one that is not finite, gathers the pieces near it, tests them exactly and sorts
 * the results through one reused `HitList`. `Raycast` and `SphereCast` are casts of a capsule
 * without length that ask for a single hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/HitList.h"

namespace Engine::Physics {
namespace {

/// Stands in for an endless cast, whose fractions would have no precision left.
constexpr float longestCast = 1000;

// Kept between queries, so that the list's memory is reused. A query clears it first, so results
// must be copied out before the next one.
struct QueryScratch {
    HitList found;
};

bool Refused(const Bounds& region) {
    if (IsFinite(region.min) && IsFinite(region.max)) return false;
    Log::Error("A collision query with a place, size or direction that is not finite was refused");
    return true;
}

std::optional<RayHit> CastOne(const Convex& shape, Vec3 direction, float distance, LayerMask layers,
                              TriggerQuery triggers) {
    RayHit hit;
    if (Cast(shape, direction, distance, {&hit, 1}, layers, triggers) == 0) return std::nullopt;
    return hit;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers, TriggerQuery triggers) {
    return CastOne(CapsuleShape{origin, origin, 0}, direction, distance, layers, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                 TriggerQuery triggers) {
    return CastOne(CapsuleShape{origin, origin, radius}, direction, distance, layers, triggers);
}

int Cast(const Convex& shape, Vec3 direction, float distance, std::span<RayHit> hits, LayerMask layers,
         TriggerQuery triggers, const Collider* except) {
    if (direction == Vec3(0) || distance <= 0) return 0;
    // An infinite distance becomes 1000 here, and an impact at fraction 0.25 is then reported at
    // 250 metres.
    distance = std::min(distance, longestCast);
    const Vec3 motion = glm::normalize(direction) * distance;
    const Bounds region = Swept(BoundsOf(shape), motion);
    // The motion is checked on its own too, as a box of one point, to catch a direction that is
    // not finite.
    if (Refused(region) || Refused({motion, motion})) return 0;

    HitList& found = AppLocal<QueryScratch>().found;
    found.Clear();
    for (const Piece* piece : CollisionWorld::Get().Gather(region, layers, triggers)) {
        Collider* collider = piece->body->collider;
        if (collider == except) continue;
        if (const auto impact = Sweep(shape, motion, piece->shape)) {
            // A collider of several pieces can be hit repeatedly; the list keeps its nearest hit.
            found.Add({collider, impact->point, impact->normal, impact->fraction * distance});
        }
    }
    const size_t count = std::min(hits.size(), found.Hits().size());
    std::ranges::copy(found.Hits().first(count), hits.begin());
    return static_cast<int>(count);
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> colliders, LayerMask layers,
                  TriggerQuery triggers) {
    const Convex sphere = CapsuleShape{center, center, radius};
    const Bounds region = BoundsOf(sphere);
    if (Refused(region)) return 0;

    HitList& found = AppLocal<QueryScratch>().found;
    found.Clear();
    for (const Piece* piece : CollisionWorld::Get().Gather(region, layers, triggers)) {
        const Separation gap = Separate(sphere, piece->shape);
        // Distances are zero or negative here, so the deepest come first: a centre 0.2 outside a
        // surface, with radius 1, gives -0.8.
        if (gap.distance <= 0) found.Add({piece->body->collider, gap.point, gap.normal, gap.distance});
    }
    const size_t count = std::min(colliders.size(), found.Hits().size());
    std::ranges::transform(found.Hits().first(count), colliders.begin(), &RayHit::collider);
    return static_cast<int>(count);
}

}  // namespace Engine::Physics
