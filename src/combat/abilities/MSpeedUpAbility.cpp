/*
 * Turns the sprint control into the character's input speed, and zeroes that speed when the
 * ability ends.
 */
#include "combat/abilities/MSpeedUpAbility.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MSpeedUpAbility::SetSpeedUp(float value) {
    // Stored before the activation attempt below, because CanActiveInternal compares this field
    // with the threshold.
    inputSpeedUpValue = Clamp01(value);
    SetCustomActive(inputSpeedUpValue > 0);
    if (value <= 0) {
        ForceStop();
    } else if (isActive || mCharacter->TryActiveAbilities(this)) {
        mCharacter->input_Speed = value;
    }
}

void MSpeedUpAbility::Deactive(bool forceStop) {
    AMCharacterCustomConditionalAbility::Deactive(forceStop);
    mCharacter->input_Speed = 0;
}

}  // namespace MCharacterController
