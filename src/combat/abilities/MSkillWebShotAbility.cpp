/*
 * Runs a grounded skill in which the animation decides when webs leave the hands. While active it
 * listens to the character's clip events: a left or right event shoots from that hand, and the
 * completion event stops the skill. A shot takes a projectile from the pool, places it at the hand
 * facing the target's hips, gives it its damage and fires it. Activation and deactivation must
 * stay paired, since one undoes the root motion setup and the listener of the other.
 */
#include "combat/abilities/MSkillWebShotAbility.h"

#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/projectiles/MWebProjectileObject.h"
#include "elements/pool/PoolManager.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

void MSkillWebShotAbility::Describe(Type<MSkillWebShotAbility>& type) {
    type.Base<AMCharacterSkillAbility>()
        .Field("poolIdentity", &MSkillWebShotAbility::poolIdentity)
        .Field("mDamage", &MSkillWebShotAbility::mDamage);
}

bool MSkillWebShotAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    // Evasion is itself a skill, so it needs the explicit exemption to remain possible during a
    // shot.
    return ability.Is<AMCharacterSkillAbility>() && !ability.Is<MSkillEvasionAbility>();
}

bool MSkillWebShotAbility::CanActiveInternal() const {
    return mCharacter->Motor().IsStableOnGround();
}

void MSkillWebShotAbility::Active(int slot) {
    AMCharacterSkillAbility::Active(slot);
    mCharacter->SetupRootMotionUseWithBackup(true, true);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Add(this, &MSkillWebShotAbility::OnClipEvent);
}

void MSkillWebShotAbility::Deactive(bool forceStop) {
    AMCharacterSkillAbility::Deactive(forceStop);
    mCharacter->ResetRootMotionUseWithBackup();
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Remove(this);
}

void MSkillWebShotAbility::OnClipEvent(const std::string& eventName) {
    if (eventName == eventName_WebShoot_Left) Shoot(HumanBone::LeftHand);
    if (eventName == eventName_WebShoot_Right) Shoot(HumanBone::RightHand);
    if (eventName == eventName_WebShotCompleted) ForceStop();
}

void MSkillWebShotAbility::Shoot(HumanBone hand) {
    const Ref<MCharacter> target = mCharacter->Target();
    // Without a target or a hand bone this shot is dropped, but the skill runs on until its
    // completion event.
    if (!target || !mCharacter->Anim().BonePosition(hand)) return;
    const std::optional<Vec3> hips = target->Anim().BonePosition(HumanBone::Hips);
    if (!hips) return;

    mCharacter->LookToTarget();
    // Read after the turn, so that the web starts where the hand is now.
    const Vec3 origin = *mCharacter->Anim().BonePosition(hand);
    // Sender and force go into this shot's own damage, leaving the configured mDamage as it was.
    MDamage damage = mDamage.FreshCopy();
    damage.sender = mCharacter->Owner();
    // Not normalised: a hand at (0, 1, 0) and hips at (0, 1, 4) give (0, 0, 4), so the force grows
    // with distance. It also sets the web's facing.
    damage.senderForce = *hips - origin;

    Ref<MWebProjectileObject> web;
    const auto pools = GameElementSys::PoolSys::PoolManager::Instance();
    if (!pools || !pools->GetPoolable(poolIdentity, web)) return;
    web->Owner().SetPositionAndRotation(origin, LookRotation(damage.senderForce));
    web->SetupDamage(damage);
    web->Fire();
}

}  // namespace MCharacterController
