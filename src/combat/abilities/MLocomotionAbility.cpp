/*
 * Shows walking while the character moves and turns its root motion into the motor's rotation and
 * velocity. On the ground the speed comes from the animation's displacement; in the air it comes
 * from steering, gravity and drag. The remaining yaw and the external velocity are kept on the
 * character and used up here.
 */
#include "combat/abilities/MLocomotionAbility.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

bool MLocomotionAbility::CanActive() {
    return mCharacter->IsMoving();
}

void MLocomotionAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    mCharacter->OnUpdateAnim_Callback.Add(this, &MLocomotionAbility::ShowMovementType);
}

void MLocomotionAbility::Deactive(bool forceStop) {
    AMCharacterAbility::Deactive(forceStop);
    mCharacter->OnUpdateAnim_Callback.Remove(this);
}

void MLocomotionAbility::ShowMovementType() {
    animParam_AbilityIntData = mCharacter->control_MovementType == MovementType::ThirdPersonCombat ? 1 : 0;
    mCharacter->animAbilityParam_Dirty = true;
}

void MLocomotionAbility::UpdateRotation(Quat, Quat& current, float deltaTime) {
    MCharacter& character = *mCharacter;
    if (character.rootMotion_UseMoveRotation) {
        current = character.rootMotion_DeltaRotationCalculated * current;
    } else if (float& yaw = character.cal_YawAngleMultiSpeed; yaw != 0) {
        // The yaw is asked for once a frame, and a slow frame holds several steps. Each takes its share of what is
        // left of it, so that the turn made in a second is the same at every frame rate, and never goes past.
        const float share = Clamp01(character.cal_RotationSpeed * deltaTime);
        // With 90 degrees left, a rotation speed of 10 and a step of 0.02, the share is 0.2: this
        // step turns 18 degrees and leaves 72.
        current = Slerp(current, current * AngleAxis(yaw, Axis::up), share);
        yaw -= yaw * share;
    }
}

void MLocomotionAbility::UpdateVelocity(Vec3, Vec3& current, float deltaTime) {
    MCharacter& character = *mCharacter;
    CharacterMotor& motor = character.Motor();
    if (!character.rootMotion_UseMovePosition) return;
    const bool hasGravity = character.rootMotion_UseMovePositionWithGravity;
    if (hasGravity && !motor.IsStableOnGround()) return UpdateAirVelocity(current, deltaTime);
    // The division below needs a positive time. The external velocity is left for a later step.
    if (deltaTime <= 0) {
        current = Vec3(0);
        return;
    }

    current = character.rootMotion_Velocity = character.rootMotion_DeltaPosition / deltaTime;
    // Bends the motion along the slope and gives it back its full length, so that a slope does not
    // slow the character.
    if (hasGravity) current = CharacterMotor::DirectionAlongSurface(current, motor.Ground().normal) * Length(current);
    if (character.cal_ExternalVelocity != Vec3(0)) {
        motor.ForceUnground();
        // The exchange empties the external velocity, so a push is added in one step only.
        // `rootMotion_Velocity` stays without it.
        current += std::exchange(character.cal_ExternalVelocity, Vec3(0));
    }
}

void MLocomotionAbility::UpdateAirVelocity(Vec3& velocity, float deltaTime) const {
    const MCharacter& character = *mCharacter;
    if (const float strength = Length(character.cal_Movement); strength > 0) {
        const bool isCombat = character.control_MovementType == MovementType::ThirdPersonCombat;
        const Vec3 heading = isCombat ? Normalized(character.cal_MovementDirection) : character.Motor().Forward();
        const Vec3 lacking = heading * (strength * character.airMaxVelocity) - velocity;
        // Leaving out the part along gravity keeps steering from slowing or speeding up the fall.
        // Wanting 5 and having 3 lacks 2; an acceleration of 10 over 0.02 seconds adds 0.4 of
        // that.
        velocity += ProjectOnPlane(lacking, character.airGravity) * (character.airAcceleration * deltaTime);
    }
    velocity += character.airGravity * deltaTime;
    // Dividing can only shrink the velocity. With a drag of 60 and a step of 0.02, multiplying by
    // 1 - 1.2 would turn it round.
    velocity /= 1 + character.airDrag * deltaTime;
}

}  // namespace MCharacterController
