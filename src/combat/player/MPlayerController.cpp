/*
 * Sets up the hero's input, look and basic skill around the base character, and keeps the skill
 * slots, which are filled by class name.
 */
#include "combat/player/MPlayerController.h"

#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/player/MPlayerInput.h"
#include "combat/player/MPlayerLook.h"
#include "engine/render/Outline.h"

namespace MCharacterController {

void MPlayerController::Initialized() {
    mCharacterInput = Owner().Require<MPlayerInput>();
    mCharacterLook = Owner().Require<MPlayerLook>();
    MCharacter::Initialized();
    if (const Ref<Outline> outlinable = Owner().GetComponent<Outline>()) outlinable->SetEnabled(true);
    if (Ref<MSkillBasicAbility> attack; TryGetAbilities(attack)) skillBasic = attack;
    mCharacterInput->Initialized();
    mCharacterLook->Initialized();
}

void MPlayerController::ResetCharacter() {
    MCharacter::ResetCharacter();
    mCharacterLook->ResetLook();
}

void MPlayerController::ResetPositionAndRotation(Vec3 position, Quat rotation) {
    MCharacter::ResetPositionAndRotation(position, rotation);
    // ResetLook reads the character that the look finds in its own Initialized, so a move before
    // the set-up must leave it alone.
    if (isInitialized) mCharacterLook->ResetLook();
}

void MPlayerController::SetCharacterSkill(int skillIndex, std::string_view skillName) {
    if (skillIndex < 0 || skillIndex >= skillSlotCount) return;
    Ref<AMCharacterAbility> ability;
    TryGetAbilities(skillName, ability);
    // Stored even when the lookup finds nothing or finds an ability that is no skill, which is how
    // a wrong name empties the slot.
    skills[skillIndex] = ability.As<AMCharacterSkillAbility>();
}

Ref<AMCharacterSkillAbility> MPlayerController::GetCharacterSkill(int skillIndex) const {
    return skillIndex >= 0 && skillIndex < skillSlotCount ? skills[skillIndex] : nullptr;
}

}  // namespace MCharacterController
