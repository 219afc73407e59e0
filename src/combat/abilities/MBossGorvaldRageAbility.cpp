/*
 * Adds up the damage of the hits that pass and, once the sum reaches a randomly drawn threshold,
 * asks the character to start this ability. Starting it draws a new threshold, knocks down the
 * victims in range and plays the feedback; an animation mark then ends it. The damage listener is
 * added at initialization, the animation listener only while the ability is active.
 */
#include "combat/abilities/MBossGorvaldRageAbility.h"

#include "combat/character/MCharacter.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Random.h"

namespace MCharacterController {

void MBossGorvaldRageAbility::Describe(Type<MBossGorvaldRageAbility>& type) {
    type.Base<AMOverpoweringAbility>()
        .Field("damageTakenToActive", &MBossGorvaldRageAbility::damageTakenToActive)
        .Field("damageRange", &MBossGorvaldRageAbility::damageRange)
        .Field("rageMMF", &MBossGorvaldRageAbility::rageMMF);
}

void MBossGorvaldRageAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMOverpoweringAbility::Initiazlied(character, newPriority);
    SetupDamageTaken();
    character.OnEndReceiveDamageEvent.Add(this, &MBossGorvaldRageAbility::OnEndReceiveDamage);
    if (rageMMF) rageMMF->Initialize();
}

void MBossGorvaldRageAbility::SetupDamageTaken() {
    currentDamageTakenToActive = Random::Range(damageTakenToActive.x, damageTakenToActive.y);
    currentDamageTaken = 0;
}

void MBossGorvaldRageAbility::OnEndReceiveDamage(const MDamage& damage) {
    if (mCharacter->IsDead() || !damage.result_HitPass) return;
    currentDamageTaken += damage.damageValue;
    // With a threshold of 120, hits of 50, 40 and 30 reach it at the third. The sum is cleared in
    // Active and not here, so after a refused start the next passing hit tries again.
    if (currentDamageTaken < currentDamageTakenToActive) return;
    SetCustomActive(true);
    if (mCharacter->TryActiveAbilities(this) && damage.sender) mCharacter->LookToPosition(damage.sender->Position());
}

void MBossGorvaldRageAbility::Active(int slot) {
    AMOverpoweringAbility::Active(slot);
    SetupDamageTaken();
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Add(this, &MBossGorvaldRageAbility::OnExitMark);

    const Vec3 position = mCharacter->Owner().Position();
    for (const Ref<MCharacter>& victim : Victims()) {
        if (Distance(position, victim->Owner().Position()) <= damageRange) KnockDown(*victim, position);
    }
    if (rageMMF) rageMMF->Play();
}

void MBossGorvaldRageAbility::Deactive(bool forceStop) {
    AMOverpoweringAbility::Deactive(forceStop);
    // Undoes the Add in Active, so that marks met while the ability is inactive cannot reach
    // ForceStop.
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Remove(this);
}

void MBossGorvaldRageAbility::OnExitMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_RageCompleted) ForceStop();
}

}  // namespace MCharacterController
