/*
 * Connects the character's movement to its abilities. The active locomotion ability computes
 * rotation and velocity first, and callbacks then receive its result together with the value from
 * before. Root motion from the animator is added up in OnRootMotion and cleared in
 * AfterCharacterUpdate, so several animation frames can contribute to one character update.
 */
#include "combat/abilities/AMCharacterAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/character/MExtension.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

// Splits the local velocity into its vertical part and its horizontal length before the abilities'
// callback: (3, -2, 4) gives -2 and 5.
void MCharacter::OnPhysicsStep() {
    if (!isInitialized) return;
    physics_LocalVelocity = Owner().ToLocalDirection(characterMotor->Velocity());
    physics_LocalVelocityY = physics_LocalVelocity.y;
    physics_LocalVelocityXZ = Length(Vec2(physics_LocalVelocity.x, physics_LocalVelocity.z));
    OnFixedUpdateAbilities_Callback.Raise(DeltaTime());
}

// Falls back to defaultLocomotion when no ability is in charge, for example after
// TryDeactiveAbilities cleared it, and stores the fallback as the active one. defaultLocomotion
// must be set by then, since the result is dereferenced.
AMCharacterAbility& MCharacter::LocomotionAbility() {
    if (!activeLocomotionAbility) activeLocomotionAbility = defaultLocomotion;
    return *activeLocomotionAbility;
}

void MCharacter::UpdateRotation(Quat& rotation, float deltaTime) {
    const Quat last = rotation;
    LocomotionAbility().UpdateRotation(last, rotation, deltaTime);
    OnUpdateRotation_Callback.Raise(last, rotation, deltaTime);
}

void MCharacter::UpdateVelocity(Vec3& velocity, float deltaTime) {
    const Vec3 last = velocity;
    LocomotionAbility().UpdateVelocity(last, velocity, deltaTime);
    OnUpdateVelocity_Callback.Raise(last, velocity, deltaTime);
}

void MCharacter::OnGroundHit(Collider& collider, Vec3 normal, Vec3 point, const HitStability& stability) {
    OnGroundHitEvent.Raise(collider, normal, point, stability);
}

void MCharacter::OnMovementHit(Collider& collider, Vec3 normal, Vec3 point, const HitStability& stability) {
    OnMovementHitEvent.Raise(collider, normal, point, stability);
}

void MCharacter::AfterCharacterUpdate(float) {
    rootMotion_DeltaPosition = Vec3(0);
    rootMotion_DeltaRotation = rootMotion_DeltaRotationCalculated = noRotation;
}

// Position is gathered before its callback and rotation before its own, so each callback sees
// up-to-date totals. A frame with a delta time of 0 adds nothing.
void MCharacter::OnRootMotion() {
    const float deltaTime = DeltaTime();
    if (!isInitialized || !rootMotion_CanCalMove || deltaTime == 0) return;
    GatherRootPosition();
    OnAnimatorMovePosition_Callback.Raise(deltaTime);
    GatherRootRotation();
    OnAnimatorMoveRotation_Callback.Raise(deltaTime);
}

void MCharacter::GatherRootPosition() {
    if (!rootMotion_CanCalMovePosition) {
        rootMotion_DeltaPosition = rootMotion_LocalDeltaPosition = Vec3(0);
        return;
    }
    rootMotion_DeltaPosition += anim->DeltaPosition();
    if (MExtension::IsVectorNaN(rootMotion_DeltaPosition)) return;
    // Zeroes the axis that the mode does not name: under XY, (1, 2, 3) becomes (1, 2, 0).
    switch (control_MovementAxis) {
        case MovementAxis::XYZ: break;
        case MovementAxis::XY: rootMotion_DeltaPosition.z = 0; break;
        case MovementAxis::YZ: rootMotion_DeltaPosition.x = 0; break;
        case MovementAxis::ZX: rootMotion_DeltaPosition.y = 0; break;
    }
    if (rootMotion_MovePositionMultiplier != 1) {
        rootMotion_DeltaPosition *= rootMotion_MovePositionMultiplier;
        rootMotion_LocalDeltaPosition = Owner().ToLocalDirection(rootMotion_DeltaPosition);
    }
}

void MCharacter::GatherRootRotation() {
    if (!rootMotion_CanCalMoveRotation) {
        rootMotion_DeltaRotation = rootMotion_DeltaRotationCalculated = noRotation;
        return;
    }
    // Multiplying on the left applies the new frame's turn after those already gathered;
    // quaternion products depend on that order.
    rootMotion_DeltaRotation = anim->DeltaRotation() * rootMotion_DeltaRotation;
    if (!IsFinite(rootMotion_DeltaRotation)) return;
    // Scaled from the unscaled total each time, so the multiplier does not compound over several
    // frames.
    rootMotion_DeltaRotationCalculated =
        MExtension::ScaleAngle(rootMotion_DeltaRotation, rootMotion_MoveRotationMultiplier);
}

// Undoes an earlier override first, so the backup holds the original flags. Starting from true and
// true, calls with (false, false) and then (true, false) still restore true and true.
void MCharacter::SetupRootMotionUseWithBackup(bool useMovePosition, bool useMoveRotation) {
    ResetRootMotionUseWithBackup();
    lastRootMotionUseMovePosition = std::exchange(rootMotion_UseMovePosition, useMovePosition);
    lastRootMotionUseMoveRotation = std::exchange(rootMotion_UseMoveRotation, useMoveRotation);
    rootMotionUseMoveBackup = true;
}

void MCharacter::ResetRootMotionUseWithBackup() {
    // Clearing the mark here makes a second reset harmless: without a pending backup the flags
    // stay as they are.
    if (!std::exchange(rootMotionUseMoveBackup, false)) return;
    rootMotion_UseMovePosition = lastRootMotionUseMovePosition;
    rootMotion_UseMoveRotation = lastRootMotionUseMoveRotation;
}

}  // namespace MCharacterController
