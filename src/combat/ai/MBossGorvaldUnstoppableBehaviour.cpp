/*
 * Flags the charge ability and tries to start it within the same call.
 */
#include "combat/ai/MBossGorvaldUnstoppableBehaviour.h"

#include "combat/abilities/MBossGorvaldUnstoppableAbility.h"
#include "combat/ai/MAIController.h"

namespace MCharacterController {

void MBossGorvaldUnstoppableBehaviour::Active() {
    AMTimerBehaviour::Active();
    Ref<MBossGorvaldUnstoppableAbility> charge;
    mAIController->TryGetAbilities(charge);
    if (charge) {
        charge->SetCustomActive(true);
        mAIController->TryActiveAbilities(charge);
    }
    // Disarms the behaviour and draws both times again, so the next charge follows a new wait.
    Finish();
}

}  // namespace MCharacterController
