/*
 * Turns the agent's velocity into the input a player would give, so the character walks the
 * planned path by its usual controls. Active hooks Steer into the character's control update and
 * Deactive unhooks it, so the two must come in pairs. The search and the ability end together: a
 * finished search lets CanDeactive pass, and Deactive stops a search that still runs.
 */
#include "combat/pathfinding/MPathfinding_NavigationAbility.h"

#include "combat/character/MCharacter.h"
#include "combat/player/MPlayerLook.h"

namespace MCharacterController {
namespace {

/// The squared length of movement input at which somebody steers by hand.
constexpr float handSteering = 0.01f;

}  // namespace

void MPathfinding_NavigationAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMCharacterAbility::Initiazlied(character, newPriority);
    mCharacterPathfinding = character.Pathfinding();
    navMeshAgent = character.Owner().GetComponent<NavMeshAgent>();
}

bool MPathfinding_NavigationAbility::CanActive() {
    return mCharacterPathfinding && mCharacterPathfinding->isPathfinding && navMeshAgent && navMeshAgent->HasPath() &&
           !navMeshAgent->isStopped && navMeshAgent->RemainingDistance() >= navMeshAgent->stoppingDistance &&
           LengthSquared(mCharacter->input_Movement) <= handSteering;
}

void MPathfinding_NavigationAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    mCharacter->OnUpdateControl_Callback.Add(this, &MPathfinding_NavigationAbility::Steer);
}

bool MPathfinding_NavigationAbility::CanDeactive() {
    return (mCharacterPathfinding && !mCharacterPathfinding->isPathfinding) ||
           LengthSquared(mCharacter->input_Movement) >= handSteering;
}

void MPathfinding_NavigationAbility::Deactive(bool forceStop) {
    AMCharacterAbility::Deactive(forceStop);
    // Has no effect when the search is already over; after hand steering it is what ends the
    // search.
    if (mCharacterPathfinding) mCharacterPathfinding->StopPathfinding();
    mCharacter->input_Speed = 0;
    mCharacter->OnUpdateControl_Callback.Remove(this, &MPathfinding_NavigationAbility::Steer);
}

void MPathfinding_NavigationAbility::Steer(Vec2& movement, float& yawAngle, float& /*pitch*/) {
    if (!navMeshAgent->HasPath()) return;
    const Quat rotation = mCharacter->Owner().Rotation();
    const Vec3 up = rotation * Axis::up, velocity = navMeshAgent->Velocity(), local = Inverse(rotation) * velocity;
    // A speed up to 1 is the stick's strength, and the rest is the sprint.
    const Vec2 planar(local.x, local.z), stick = ClampLength(planar, 1);
    // A planar speed of 3.5 gives a stick of length 1 and an input_Speed of 2.5; a speed of 0.6
    // gives a stick of 0.6 and no sprint.
    mCharacter->input_Speed = std::max(Length(planar) - 1, 0.0f);
    if (mCharacter->control_MovementType == MovementType::ThirdPersonCombat) {
        movement += MPlayerLook::Cal_MovementCombat(stick);
        yawAngle += MPlayerLook::Cal_YawAngleCombat(stick, up, rotation, Normalized(velocity));
    } else {
        movement += MPlayerLook::Cal_MovementAdventure(stick);
        // The stick is already local to the character, so its own rotation serves as the look
        // rotation, and the yaw is the angle from its facing to the velocity.
        yawAngle += MPlayerLook::Cal_YawAngleAdventure(stick, up, rotation, rotation);
    }
}

}  // namespace MCharacterController
