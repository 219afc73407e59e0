/*
 * Joins the agent to the `Crowd` while it is enabled, and hands all planning to its `Route`.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Route.h"

namespace Engine {

NavMeshAgent::NavMeshAgent() : route(std::make_unique<Route>()) {}
// Defined here because the header only declares `Route`, and deleting one needs the whole type.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("radius", &NavMeshAgent::radius)
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return route->IsOnMesh();
}

bool NavMeshAgent::Warp(Vec3 position) {
    velocity = Vec3(0);
    return IsActiveAndEnabled() && route->Enter(position);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!route->Plan(Owner().Position(), destination)) return false;
    // A time already past, so steering chosen for the old path does not hold on the new one.
    steeredUntil = 0;
    return true;
}

bool NavMeshAgent::HasPath() const {
    return route->HasPath();
}

void NavMeshAgent::ResetPath() {
    route->Clear();
}

float NavMeshAgent::RemainingDistance() const {
    return HasPath() ? route->RemainingDistance(Owner().Position()) : 0;
}

void NavMeshAgent::OnEnable() {
    AppLocal<Crowd>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    AppLocal<Crowd>().Remove(*this);
    // The route forgets its surface here, so an agent that is enabled again needs a `Warp` before
    // it can plan.
    route->Leave();
    velocity = Vec3(0);
}

}  // namespace Engine
