/*
 * Makes a skill that overrules the others: while it runs, the character is immortal and immune and
 * moves by root motion. Derived classes pick whom to strike with Victims and deliver the blow with
 * KnockDown, which builds a new damage from the configured one for each target.
 */
#include "combat/abilities/AMOverpoweringAbility.h"

#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterTarget.h"

namespace MCharacterController {

void AMOverpoweringAbility::Describe(Type<AMOverpoweringAbility>& type) {
    type.Base<AMCharacterSkillAbility>()
        .Field("mDamage", &AMOverpoweringAbility::mDamage)
        .Field("hitsBystanders", &AMOverpoweringAbility::hitsBystanders);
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
    // Undoes the set-up made in Active, so the two calls have to stay paired.
    mCharacter->ResetRootMotionUseWithBackup();
}

std::vector<Ref<MCharacter>> AMOverpoweringAbility::Victims() const {
    std::vector<Ref<MCharacter>> victims{mCharacter->Target()};
    // Replaces the list and does not add to it, so the target is struck only if it is among the
    // targetables. The assignment copies, which lets the filter below erase entries without
    // touching the original list.
    if (hitsBystanders && mCharacter->CharacterTarget()) victims = mCharacter->CharacterTarget()->targetables;
    // The target may be missing, so the null test has to come before IsDead. With no one left the
    // result is empty.
    std::erase_if(victims, [](const Ref<MCharacter>& victim) { return !victim || victim->IsDead(); });
    return victims;
}

void AMOverpoweringAbility::KnockDown(MCharacter& target, Vec3 hitPoint) const {
    // The configured damage serves as a template; sender, receiver and hit point go into the copy,
    // so one victim's values do not carry over to the next.
    MDamage damage = mDamage.FreshCopy();
    damage.sender = mCharacter->Owner();
    damage.receiver = target.Owner();
    damage.hitPoint = hitPoint;
    damage.result_Knock = true;
    target.OnReceiveDamage(damage);
}

}  // namespace MCharacterController
