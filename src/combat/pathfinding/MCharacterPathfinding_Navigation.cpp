/*
 * Joins the search to a NavMeshAgent, which plans the path and tells how far is left. The base
 * class keeps the flags and the timer; these overrides pass the destination on to the agent and
 * raise the events when a search ends. Arrival, a disabled agent, the character's death and a call
 * from elsewhere all end it through StopPathfinding, which raises the stop event once for a
 * running search.
 */
#include "combat/pathfinding/MCharacterPathfinding_Navigation.h"

#include "combat/character/MCharacter.h"
#include "engine/render/Gizmos.h"

namespace MCharacterController {

void MCharacterPathfinding_Navigation::Initialized() {
    navMeshAgent = Owner().GetComponent<NavMeshAgent>();
    MCharacterPathfinding::Initialized();
    SetStopDistance(stopDistance);
    mCharacter->OnDeadEvent.Add(this, &MCharacterPathfinding_Navigation::OnDead);
}

void MCharacterPathfinding_Navigation::SetStopDistance(float value) {
    MCharacterPathfinding::SetStopDistance(value);
    if (navMeshAgent) navMeshAgent->stoppingDistance = value;
}

bool MCharacterPathfinding_Navigation::SetDestinationTarget(Vec3 point) {
    if (!MCharacterPathfinding::SetDestinationTarget(point)) return false;
    const bool accepted = navMeshAgent->SetDestination(point);
    if (accepted) {
        navMeshAgent->isStopped = false;
    } else if (!isFollowing) {
        // The end of an older path must not pass for this destination.
        navMeshAgent->ResetPath();
    }
    // Nor must the distance that the last search left, should this one be stopped before its first frame.
    UpdateParamsFunc();
    return accepted;
}

bool MCharacterPathfinding_Navigation::StopPathfinding() {
    if (!MCharacterPathfinding::StopPathfinding()) return false;
    // PreparePathfinding may enable the agent again to put it on the mesh, so OnDead must disable
    // it after the stop, not before.
    if (PreparePathfinding()) {
        navMeshAgent->isStopped = true;
        navMeshAgent->ResetPath();
    }
    OnStopPathfindingEvent.Raise(destinationDistance <= stopDistance);
    return true;
}

bool MCharacterPathfinding_Navigation::PreparePathfinding() {
    if (!navMeshAgent) return false;
    if (navMeshAgent->IsOnNavMesh()) return true;
    navMeshAgent->SetEnabled(true);
    return navMeshAgent->Warp(Owner().Position());
}

void MCharacterPathfinding_Navigation::UpdateParamsFunc() {
    if (!navMeshAgent->IsEnabled()) return;
    // A follow uses the straight distance to the object, because the agent's path still leads to
    // where the object stood at the last plan. When neither branch applies, the earlier distance
    // stays.
    if (!isFollowing && navMeshAgent->HasPath()) {
        destinationDistance = navMeshAgent->RemainingDistance();
    } else if (isFollowing || navMeshAgent->IsOnNavMesh()) {
        MCharacterPathfinding::UpdateParamsFunc();
    }
}

void MCharacterPathfinding_Navigation::UpdateStopPathfindingFunc() {
    const bool reached = destinationDistance <= stopDistance;
    // Listeners hear of the arrival while isPathfinding is still true; the stop event follows.
    if (reached) OnReachDestinationEvent.Raise();
    if (reached || !navMeshAgent->IsEnabled()) StopPathfinding();
}

void MCharacterPathfinding_Navigation::OnDrawGizmos() {
    // Plans a path of its own for the drawing and leaves the agent's path alone.
    if (!isPathfinding || !NavMesh::CalculatePath(Owner().Position(), destination, drawnPath)) return;
    const std::vector<Vec3>& corners = drawnPath.corners;
    for (size_t i = 1; i < corners.size(); ++i) Gizmos::Line(corners[i - 1], corners[i], {0, 1, 1});
}

void MCharacterPathfinding_Navigation::OnDestroy() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void MCharacterPathfinding_Navigation::OnDead() {
    StopPathfinding();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

}  // namespace MCharacterController
