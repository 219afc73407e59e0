#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// Whether a query reports triggers as well as solid colliders.
enum class TriggerQuery { Ignore, Include };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    /// Metres that the ray or shape travelled before it touched.
    float distance = 0;
};

/// Questions to the collision world. They see colliders where the last physics step left them, allocate nothing, and
/// answer in the same order on every run. A direction need not have length 1. A cast that starts in contact hits at
/// distance 0 if it leads further in, and passes if it leads out.
namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                              TriggerQuery triggers = TriggerQuery::Ignore);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                 TriggerQuery triggers = TriggerQuery::Ignore);

/// Fills `hits` with the nearest colliders in the shape's way, nearest first, and returns their number.
int Cast(const Convex& shape, Vec3 direction, float distance, std::span<RayHit> hits, LayerMask layers,
         TriggerQuery triggers = TriggerQuery::Ignore, const Collider* except = nullptr);

/// Fills `colliders` with the nearest ones that reach into the sphere, nearest first, and returns their number.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> colliders, LayerMask layers,
                  TriggerQuery triggers = TriggerQuery::Ignore);

}  // namespace Physics
}  // namespace Engine
