/*
 * Answers a passing knock hit with a fall, a senseless time on the ground and a get-up. Both
 * animations report their end by the same mark, and `isGetUp` tells the first from the second.
 * SetDown resets the face, the flag and the timer at both start and end, so no knock inherits them
 * from the one before.
 */
#include "combat/abilities/MKnockAbility.h"

#include "combat/abilities/MReactionAbility.h"
#include "combat/character/MCharacter.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {
namespace {

// Shares the int data with the knock ids, so no `knockID` may have this value.
constexpr int getUpIntData = 100;

}  // namespace

void MKnockAbility::Describe(Type<MKnockAbility>& type) {
    type.Base<AMCharacterAbility>().Field("closeTargetDistance", &MKnockAbility::closeTargetDistance);
}

bool MKnockAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    return !ability.Is<MReactionAbility>();
}

void MKnockAbility::OnEndReceiveDamage(const MDamage& damage) {
    // Drops the value of the last knock, which may still be the get-up's 100, before the base
    // deals with the hit.
    animParam_AbilityIntData = 0;
    AMHitAbility::OnEndReceiveDamage(damage);
}

bool MKnockAbility::Answers(const MDamage& damage) const {
    // A negative `knockID` means that the hit has no fall to play.
    return damage.result_HitPass && damage.result_Knock && damage.sMAttackData.knockID >= 0;
}

void MKnockAbility::ChooseAnimation(const MDamage& damage) {
    animParam_AbilityIntData = damage.sMAttackData.knockID;
    senslessTime = damage.sMAttackData.knockSenslessTime;
    mCharacter->Anim().SetFloat(animParam_KnockForce, damage.sMAttackData.knockForce);
}

void MKnockAbility::Active(int slot) {
    AMHitAbility::Active(slot);
    SetDown(true);
    mCharacter->CharacterAnim().OnAnimTriggerEnterEvent.Add(this, &MKnockAbility::OnEnterMark);
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Add(this, &MKnockAbility::OnUpdateMark);
}

void MKnockAbility::Deactive(bool forceStop) {
    SetDown(false);
    AMHitAbility::Deactive(forceStop);
    mCharacter->CharacterAnim().OnAnimTriggerEnterEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Remove(this);
}

void MKnockAbility::SetDown(bool down) {
    mCharacter->AllowSteering(!down);
    isKnockUpface = true;
    isGetUp = false;
    rxGetUp.Cancel();
}

void MKnockAbility::OnEnterMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_KnockDownFace) isKnockUpface = false;
}

void MKnockAbility::OnUpdateMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName != animEvent_Knock || !IsPastStart()) return;
    // The exchange sets the flag and returns its old value: the first mark gets false and goes on
    // to the get-up, the second gets true and ends the ability.
    if (std::exchange(isGetUp, true)) return ForceStop();
    if (senslessTime <= 0) return GetUp();
    rxGetUp = After(senslessTime, [this] { GetUp(); });
}

void MKnockAbility::GetUp() {
    animParam_AbilityIntData = getUpIntData;
    if (!IsShown()) return;
    // A damping of 0 makes the get-up value take hold at once.
    mCharacter->UpdateAnim_AbilityParameters(this, 0);
    mCharacter->CharacterAnim().SetParam_SkillIntData(GetUpVariant());
    mCharacter->CharacterAnim().SetParam_SkillChange(true);
}

int MKnockAbility::GetUpVariant() const {
    const Ref<MCharacter> target = mCharacter->Target();
    // Without a target it gets up as if one stood in front, but not close.
    if (!target) return isKnockUpface ? -1 : 1;
    const Vec3 position = target->Owner().Position();
    if (!MDamageExtension::IsFront(mCharacter->Owner(), position)) return isKnockUpface ? -2 : 2;
    if (!isKnockUpface) return 1;
    // Distance matters only here, face up with the target in front: at 2 metres the default of 3
    // gives 0, at 5 metres -1.
    return Distance(position, mCharacter->Owner().Position()) <= closeTargetDistance ? 0 : -1;
}

}  // namespace MCharacterController
