/*
 * Binds a behaviour to its controller and its place in the list, and switches it from armed to
 * acting.
 */
#include "combat/ai/AMBehaviour.h"

#include "combat/ai/MAIController.h"

using namespace MCharacterController;

void AMBehaviour::Describe(Type<AMBehaviour>& type) {
    type.Field("canActiveMultiTime", &AMBehaviour::canActiveMultiTime)
        .Field("useActiveAuto", &AMBehaviour::useActiveAuto)
        .Field("canInterruptOtherBehaviours", &AMBehaviour::canInterruptOtherBehaviours)
        .Field("interruptWithPriority", &AMBehaviour::interruptWithPriority)
        .Field("useActiveStack", &AMBehaviour::useActiveStack)
        .Field("canActiveStackMultiTime", &AMBehaviour::canActiveStackMultiTime);
}

void AMBehaviour::Initialized(MAIController& owner, int position) {
    mAIController = owner;
    index = position;
    // Virtual, so a timed behaviour also draws its first times here; owner and index are already
    // set by then.
    Reset();
}

void AMBehaviour::Active() {
    isActive = true;
    // Disarmed on activation, or it would count as ready again as soon as it stopped.
    isWaittingToActive = false;
}
