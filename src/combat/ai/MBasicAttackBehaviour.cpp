/*
 * Sets the basic attack ability's custom flag, then either ends at once or stays active until the
 * walk stops.
 */
#include "combat/ai/MBasicAttackBehaviour.h"

#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/ai/MAIController.h"
#include "combat/pathfinding/MCharacterPathfinding.h"

namespace MCharacterController {

bool MBasicAttackBehaviour::CanActive() {
    return AMWalkingBehaviour::CanActive() && mAIController->Target();
}

void MBasicAttackBehaviour::Active() {
    AMWalkingBehaviour::Active();
    Ref<MSkillBasicAbility> attack;
    mAIController->TryGetAbilities(attack);
    if (attack) attack->SetCustomActive(true);
    if (attack && mCharacterPathfinding && mCharacterPathfinding->isFollowing) {
        EndWithTheWalk();
    } else {
        // Also taken when the ability is missing, so the behaviour does not hold up the others for
        // nothing.
        Finish();
    }
}

}  // namespace MCharacterController
