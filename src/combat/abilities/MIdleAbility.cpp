/*
 * Starts once the character stands quite still on stable ground and draws an idle variant for the
 * animator. Moving, losing the ground or gaining speed ends it.
 */
#include "combat/abilities/MIdleAbility.h"

#include "combat/character/MCharacter.h"
#include "engine/math/Random.h"

namespace MCharacterController {

void MIdleAbility::Describe(Type<MIdleAbility>& type) {
    type.Base<AMCharacterAbility>()
        .Field("velocityDeactiveThreshold", &MIdleAbility::velocityDeactiveThreshold)
        .Field("idleFloatTotal", &MIdleAbility::idleFloatTotal);
}

bool MIdleAbility::CanActive() {
    const CharacterMotor& motor = mCharacter->Motor();
    return motor.IsStableOnGround() && motor.Velocity() == Vec3(0);
}

void MIdleAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    animParam_AbilityFloatData = float(Random::Range(0, idleFloatTotal));
    mCharacter->UpdateAnim_AbilityParameters(this, MCharacterAnim::defaultDamping);
}

bool MIdleAbility::CanDeactive() {
    const CharacterMotor& motor = mCharacter->Motor();
    // Starting needs a velocity of exactly zero, ending a squared speed of 1, so a nudge of 0.5,
    // squared 0.25, does not break the idle.
    return mCharacter->IsMoving() || !motor.IsStableOnGround() ||
           LengthSquared(motor.Velocity()) >= velocityDeactiveThreshold;
}

}  // namespace MCharacterController
