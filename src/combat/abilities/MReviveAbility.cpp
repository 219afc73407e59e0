/*
 * Gets a dead character up again. `Active` restores the hit points, shields the body, takes
 * steering away and picks a get-up by the way the body fell; the clip's completion mark then ends
 * the ability, and `Deactive` lifts the shield and returns control.
 */
#include "combat/abilities/MReviveAbility.h"

#include "combat/abilities/MDeadAbility.h"
#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MReviveAbility::Describe(Type<MReviveAbility>& type) {
    type.Base<AMCharacterCustomConditionalAbility>()
        .Field("knockUpParamsAsset", &MReviveAbility::knockUpParamsAsset)
        .Field("knockDownParamsAsset", &MReviveAbility::knockDownParamsAsset);
}

bool MReviveAbility::CanActiveInternal() const {
    return mCharacter->IsDead();
}

void MReviveAbility::Active(int slot) {
    AMCharacterCustomConditionalAbility::Active(slot);
    mCharacter->ResetHp(false, 1);
    SetRising(true);
    mCharacter->SetLayers(LayerState::Normal);
    animParam_AbilityIntData = GetUpVariant();
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Add(this, &MReviveAbility::OnUpdateMark);
}

void MReviveAbility::Deactive(bool forceStop) {
    AMCharacterCustomConditionalAbility::Deactive(forceStop);
    SetRising(false);
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Remove(this);
}

// Steering runs opposite to the two protections. Keeping all three in one place ensures that
// `Deactive` undoes exactly what `Active` did.
void MReviveAbility::SetRising(bool rising) const {
    mCharacter->SetIsImmortal(rising);
    mCharacter->SetIsImmunity(rising);
    mCharacter->AllowSteering(!rising);
}

// Falls back to variant 0 when there is no death ability to ask, no asset for that side, or no
// entry to draw from it.
int MReviveAbility::GetUpVariant() const {
    Ref<MDeadAbility> death;
    if (!mCharacter->TryGetAbilities(death)) return 0;
    const auto& variants = death->IsKnockUpface() ? knockUpParamsAsset : knockDownParamsAsset;
    MAbilityParam variant;
    return variants && variants->GetRamdomParam(variant) ? variant.abilityIntData : 0;
}

void MReviveAbility::OnUpdateMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_ReviveCompleted) ForceStop();
}

}  // namespace MCharacterController
