#include "combat/abilities/AMOverpoweringAbility.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void AMOverpoweringAbility::Describe(Type<AMOverpoweringAbility>& type) {
    type.Base<AMCharacterSkillAbility>().Field("mDamage", &AMOverpoweringAbility::mDamage);
}

void AMOverpoweringAbility::Active(int slot) {
    AMCharacterSkillAbility::Active(slot);
    mCharacter->SetIsImmortal(true);
    mCharacter->SetIsImmunity(true);
    mCharacter->SetupRootMotionUseWithBackup(true, true);
}

void AMOverpoweringAbility::Deactive(bool forceStop) {
    AMCharacterSkillAbility::Deactive(forceStop);
    mCharacter->SetIsImmortal(false);
    mCharacter->SetIsImmunity(false);
    mCharacter->ResetRootMotionUseWithBackup();
}

void AMOverpoweringAbility::KnockDown(MCharacter& target, Vec3 hitPoint) const {
    MDamage damage = mDamage.FreshCopy();
    damage.sender = mCharacter->Owner();
    damage.receiver = target.Owner();
    damage.hitPoint = hitPoint;
    damage.result_Knock = true;
    target.OnReceiveDamage(damage);
}

}  // namespace MCharacterController
