/*
 * Ties a timed behaviour to the pathfinding's stop event, so that it ends with the walk or with
 * its action time, whichever comes first.
 */
#include "combat/ai/AMWalkingBehaviour.h"

#include "combat/ai/MAIController.h"
#include "combat/pathfinding/MCharacterPathfinding.h"

namespace MCharacterController {

void AMWalkingBehaviour::Initialized(MAIController& owner, int position) {
    AMTimerBehaviour::Initialized(owner, position);
    mCharacterPathfinding = owner.Pathfinding();
}

void AMWalkingBehaviour::Clear() {
    if (mCharacterPathfinding) mCharacterPathfinding->OnStopPathfindingEvent.Remove(this);
}

void AMWalkingBehaviour::Deactive(bool forceDeactive) {
    AMTimerBehaviour::Deactive(forceDeactive);
    // Any way of deactivating unbinds the listener, so a later stop cannot reach a behaviour that
    // has ended.
    Clear();
}

void AMWalkingBehaviour::EndWithTheWalk() {
    // Needs a non-null mCharacterPathfinding, unlike Clear, which tests for it.
    mCharacterPathfinding->OnStopPathfindingEvent.Add(this, &AMWalkingBehaviour::OnStopPathfinding);
}

void AMWalkingBehaviour::OnStopPathfinding() {
    if (isActive) Deactive(false);
}

}  // namespace MCharacterController
