/*
 * Answers a hit that did not pass with a recoil animation, chosen by the melee manager's current
 * id and given the hit's recoil force. While it is active, the gravity part of root motion is off;
 * the completed mark ends it.
 */
#include "combat/abilities/MDefenseRecoilAbility.h"

#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MReactionAbility.h"
#include "combat/abilities/MSpeedUpAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

// Reactions and knocks are let through, so a later hit can break in on the recoil.
bool MDefenseRecoilAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    return !ability.Is<MSpeedUpAbility>() && !ability.Is<MReactionAbility>() && !ability.Is<MKnockAbility>();
}

bool MDefenseRecoilAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return !ability.Is<MSpeedUpAbility>();
}

void MDefenseRecoilAbility::ChooseAnimation(const MDamage& damage) {
    // Without a melee manager the int data keeps its former value.
    if (const auto melee = mCharacter->MeleeManager()) animParam_AbilityIntData = melee->currentDefenseRecoilId;
    mCharacter->Anim().SetFloat(animParam_RecoilForce, damage.sMAttackData.recoilForce);
}

void MDefenseRecoilAbility::Active(int slot) {
    AMHitAbility::Active(slot);
    // MLocomotionAbility::UpdateVelocity reads this flag too, and without it neither follows the
    // slope nor applies air gravity, so Deactive has to set it again.
    mCharacter->rootMotion_UseMovePositionWithGravity = false;
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Add(this, &MDefenseRecoilAbility::OnExitMark);
}

void MDefenseRecoilAbility::Deactive(bool forceStop) {
    AMHitAbility::Deactive(forceStop);
    mCharacter->rootMotion_UseMovePositionWithGravity = true;
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Remove(this);
}

void MDefenseRecoilAbility::OnExitMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_DefenseRecoilCompleted && IsPastStart()) ForceStop();
}

}  // namespace MCharacterController
