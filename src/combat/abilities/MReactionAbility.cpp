/*
 * Plays a flinch, either in answer to a blow or on request by number. A blow is kept in `mDamage`,
 * `Answers` tells whether it calls for a flinch, and `ChooseAnimation` turns its data into
 * animator parameters. While the ability runs it listens for the clip's completion mark, and
 * `Deactive` takes back what `Active` set up.
 */
#include "combat/abilities/MReactionAbility.h"

#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MSpeedUpAbility.h"
#include "combat/character/MCharacter.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

void MReactionAbility::Describe(Type<MReactionAbility>& type) {
    type.Base<AMCharacterAbility>()
        .Field("veltrixWebInt", &MReactionAbility::veltrixWebInt)
        .Field("veltrixWeb", &MReactionAbility::veltrixWeb);
}

bool MReactionAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    // Speeding up is the one exception here and in `CanStopActiveAbility`, so a flinch and a
    // speed-up can overlap.
    return !ability.Is<MSpeedUpAbility>();
}

bool MReactionAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return !ability.Is<MSpeedUpAbility>();
}

void MReactionAbility::React(int reactionID) {
    // The last blow is still kept if it was blocked or knocked down, and would choose the animation.
    mDamage.reset();
    animParam_AbilityIntData = reactionID;
    mCharacter->TryActiveAbilities(this, true);
}

void MReactionAbility::OnEndReceiveDamage(const MDamage& damage) {
    mDamage = damage;
    animParam_AbilityIntData = 0;
    Ref<MKnockAbility> knock;
    // Read before `TryAnswer`, so that it tells the state in which the blow landed, whatever the
    // answer then changes.
    const bool wasDown = mCharacter->TryGetAbilities(knock) && knock->IsActive();
    if (TryAnswer() && wasDown && damage.sender) mCharacter->LookToPosition(damage.sender->Position());
}

bool MReactionAbility::Answers(const MDamage& damage) const {
    // Reaction 0 is a valid one; a negative number means that the attack causes no flinch.
    return damage.result_HitPass && !damage.result_Knock && damage.sMAttackData.reactionID >= 0;
}

void MReactionAbility::ChooseAnimation(const MDamage& damage) {
    animParam_AbilityIntData = damage.sMAttackData.reactionID;
    mCharacter->Anim().SetFloat(animParam_ReactionForce, damage.sMAttackData.reactionForce);
    // Called for each chosen reaction, so a number other than `veltrixWebInt` also hides what an
    // earlier one showed.
    ShowWeb(damage.sMAttackData.reactionID == veltrixWebInt);
}

void MReactionAbility::Active(int slot) {
    AMHitAbility::Active(slot);
    mCharacter->rootMotion_UseMovePositionWithGravity = false;
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Add(this, &MReactionAbility::OnExitMark);
}

void MReactionAbility::Deactive(bool forceStop) {
    AMHitAbility::Deactive(forceStop);
    mCharacter->rootMotion_UseMovePositionWithGravity = true;
    ShowWeb(false);
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Remove(this);
}

void MReactionAbility::OnExitMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_Reaction_Completed && IsPastStart()) ForceStop();
}

void MReactionAbility::ShowWeb(bool shown) const {
    // The object is optional, and without it the reaction plays alone.
    if (!veltrixWeb) return;
    veltrixWeb->SetActive(shown);
    if (const auto animator = veltrixWeb->GetComponent<Animator>(); shown && animator) {
        animator->SetTrigger(animParam_Hit);
    }
}

}  // namespace MCharacterController
