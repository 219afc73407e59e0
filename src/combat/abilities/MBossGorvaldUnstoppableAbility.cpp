/*
 * Runs a charge in two stages, which the animator sees as the int data. Active turns to the target
 * and starts a timer, but contacts count only after the start mark has set `canHit`. A head-on
 * contact or the timer leads to StopCharge, which switches to the second stage, and the completed
 * mark then ends the ability.
 */
#include "combat/abilities/MBossGorvaldUnstoppableAbility.h"

#include "combat/character/MCharacter.h"
#include "engine/feedback/FeedbackPlayer.h"

namespace MCharacterController {

void MBossGorvaldUnstoppableAbility::Describe(Type<MBossGorvaldUnstoppableAbility>& type) {
    type.Base<AMOverpoweringAbility>()
        .Field("stopAngle", &MBossGorvaldUnstoppableAbility::stopAngle)
        .Field("stopTime", &MBossGorvaldUnstoppableAbility::stopTime)
        .Field("hitTargetMMF", &MBossGorvaldUnstoppableAbility::hitTargetMMF);
}

void MBossGorvaldUnstoppableAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMOverpoweringAbility::Initiazlied(character, newPriority);
    if (hitTargetMMF) hitTargetMMF->Initialize();
}

void MBossGorvaldUnstoppableAbility::Active(int slot) {
    AMOverpoweringAbility::Active(slot);
    mCharacter->OnMovementHitEvent.Add(this, &MBossGorvaldUnstoppableAbility::OnMovementHit);
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Add(this, &MBossGorvaldUnstoppableAbility::OnMark);
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Add(this, &MBossGorvaldUnstoppableAbility::OnMark);
    animParam_AbilityIntData = Charging;
    mCharacter->LookToTarget();
    canHit = false;
    hasStruck = false;
    // The time runs from activation, not from the start mark, so the wind-up uses up part of
    // `stopTime`.
    rxStop = After(stopTime, [this] { StopCharge(); });
}

void MBossGorvaldUnstoppableAbility::Deactive(bool forceStop) {
    AMOverpoweringAbility::Deactive(forceStop);
    mCharacter->OnMovementHitEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimTriggerUpdateEvent.Remove(this);
    rxStop.Cancel();
}

void MBossGorvaldUnstoppableAbility::OnMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_UnstoppableStart) canHit = true;
    if (mark.eventName == animEvent_UnstoppableCompleted) ForceStop();
}

void MBossGorvaldUnstoppableAbility::OnMovementHit(Collider& collider, Vec3, Vec3 point,
                                                   const HitStability& stability) {
    // Stable ground and a step that can be climbed count as floor, not as something the charge
    // runs into.
    if (!canHit || stability.isStable || stability.isValidStep) return;

    const Ref<MCharacter> target = collider.Owner().GetComponent<MCharacter>();
    // Only one of the Victims() is knocked down. Anything else, such as a wall without an
    // MCharacter, still goes on to the angle test below.
    if (!hasStruck && target && std::ranges::count(Victims(), target) > 0) {
        hasStruck = true;
        KnockDown(*target, point);
        if (hitTargetMMF) hitTargetMMF->Play(point);
    }
    // With 60 degrees, a contact at 45 to either side stops the charge, while one at 80 lets it
    // run on, even if it has just struck the target.
    if (std::abs(MDamageExtension::HitAngle(mCharacter->Owner(), point, false)) <= stopAngle) StopCharge();
}

void MBossGorvaldUnstoppableAbility::StopCharge() {
    canHit = false;
    // After a head-on stop the timer is still pending and would otherwise call this a second time.
    rxStop.Cancel();
    animParam_AbilityIntData = Stopping;
    mCharacter->UpdateAnim_AbilityParameters(this, MCharacterAnim::defaultDamping);
}

}  // namespace MCharacterController
