/*
 * Remembers the latest damage and, when the character's death event comes, starts the ability that
 * shows the death. While active it bars steering and keeps the character in the dead layers, and
 * it exempts only a revive from being blocked or stopped by it. Deactive gives steering and layers
 * back and forgets the hit.
 */
#include "combat/abilities/MDeadAbility.h"

#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MReviveAbility.h"
#include "combat/character/MCharacter.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

void MDeadAbility::Describe(Type<MDeadAbility>& type) {
    type.Base<AMCharacterAbility>()
        .Field("deactivable", &MDeadAbility::deactivable)
        .Field("deactiveTime", &MDeadAbility::deactiveTime);
}

void MDeadAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMCharacterAbility::Initiazlied(character, newPriority);
    // The death event carries no damage, so a copy of the hit is kept here for OnDead and Active.
    character.OnStartReceiveDamageEvent.Add(this, [this](const MDamage& damage) { mDamage = damage; });
    character.OnDeadEvent.Add(this, &MDeadAbility::OnDead);
}

bool MDeadAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    return !ability.Is<MReviveAbility>();
}

bool MDeadAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return !ability.Is<MReviveAbility>();
}

bool MDeadAbility::CanActive() {
    return mCharacter->IsDead();
}

void MDeadAbility::OnDead() {
    if (!mCharacter->TryActiveAbilities(this)) return;
    animParam_AbilityIntData = 0;
    // Without a remembered hit the force is 0, so nothing is left over from an earlier death.
    animParam_AbilityFloatData = mDamage ? mDamage->sMAttackData.reactionForce : 0;
    mCharacter->UpdateAnim_AbilitiesParameteresDirty(mCharacter->DeltaTime());
}

void MDeadAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    mCharacter->AllowSteering(false);
    mCharacter->SetLayers(LayerState::Dead);
    if (mDamage) {
        AMHitAbility::ShowHit(*mCharacter, *mDamage);
        mCharacter->Anim().SetFloat(MKnockAbility::animParam_KnockForce, mDamage->sMAttackData.knockForce);
    }
    // Only the face-down mark clears this, so it has to be set again for each death. Deactive
    // leaves it alone, and IsKnockUpface can still be asked afterwards.
    isKnockUpface = true;
    mCharacter->CharacterAnim().OnAnimTriggerEnterEvent.Add(this, &MDeadAbility::OnEnterMark);
    rxDeactive.Cancel();
    if (deactivable) rxDeactive = After(deactiveTime, [this] { mCharacter->ActiveObject(false); });
}

void MDeadAbility::Deactive(bool forceStop) {
    // With a `deactiveTime` of 3, a character revived after 2 seconds would otherwise vanish 1
    // second later.
    rxDeactive.Cancel();
    mDamage.reset();
    animParam_AbilityIntData = 0;
    AMCharacterAbility::Deactive(forceStop);
    mCharacter->AllowSteering(true);
    mCharacter->SetLayers(LayerState::Normal);
    mCharacter->CharacterAnim().OnAnimTriggerEnterEvent.Remove(this);
}

void MDeadAbility::OnEnterMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == MKnockAbility::animEvent_KnockDownFace) isKnockUpface = false;
}

}  // namespace MCharacterController
