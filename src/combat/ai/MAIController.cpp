/*
 * Runs an enemy's behaviours once per frame, after the character's own frame work. Each pass
 * updates the timers, looks for a behaviour that is still acting, and only without one tries to
 * activate another, from the end of the list backwards. Activation stops all the others first. It
 * also turns the enemy towards its target in combat movement and shows an outline while it is
 * targeted.
 */
#include "combat/ai/MAIController.h"

#include <algorithm>

#include "combat/pathfinding/MCharacterPathfinding.h"
#include "combat/player/MPlayerLook.h"
#include "engine/render/Outline.h"

namespace MCharacterController {

void MAIController::Describe(Type<MAIController>& type) {
    type.Base<MCharacter>().Field("behaviours", &MAIController::behaviours);
}

void MAIController::Initialized() {
    MCharacter::Initialized();
    outlinable = Owner().GetComponent<Outline>();
    if (outlinable) outlinable->CollectSkinnedRenderers();
    // Applies the stored flag to the outline just found, which may have been missing when the flag
    // was set.
    SetTargeted(isTarget);
    if (Pathfinding()) Pathfinding()->SetStopDistance(0.5f);
    BehaviourInit();
}

void MAIController::BeforeCharacterUpdate(float /*deltaTime*/) {
    // Steering needs all three: a finished setup, permission to rotate, and the combat movement
    // type. Otherwise the yaw speed keeps the value it had.
    if (!isInitialized || !cal_AllowRotation || control_MovementType != MovementType::ThirdPersonCombat) return;
    const Ref<MCharacter> target = Target();
    if (!target) return;
    const Vec3 toTarget = target->Owner().Position() - Owner().Position();
    const float yaw = MPlayerLook::Cal_YawAngleCombat(input_Movement, Owner().Up(), Owner().Rotation(), toTarget);
    cal_YawAngleMultiSpeed = yaw * cal_YawSpeed;
}

void MAIController::BehaviourInit() {
    activableBehaviourStack.clear();
    for (size_t i = 0; i < behaviours.size(); ++i) {
        // The position is the vector index, so null entries leave gaps but do not shift the
        // priorities of the rest.
        if (behaviours[i]) behaviours[i]->Initialized(*this, int(i));
    }
}

void MAIController::BehaviourUpdate() {
    if (!isInitialized || !control_Active) return;
    // Found anew on every pass, since behaviours can end themselves between passes or inside
    // Update.
    actingBehaviour = nullptr;
    for (const auto& behaviour : behaviours) {
        if (!behaviour) continue;
        // Updated before the test below, so a behaviour whose action time runs out now makes room
        // for another in the same frame.
        behaviour->Update(DeltaTime());
        if (behaviour->isActive && !actingBehaviour) actingBehaviour = behaviour.get();
    }
    if (actingBehaviour) return;
    for (auto entry = behaviours.rbegin(); entry != behaviours.rend(); ++entry) {
        AMBehaviour* behaviour = entry->get();
        // If entries 0 and 2 are both armed, 2 is activated and 0 stays armed for a later pass.
        // One that finishes inside its own Active still ends this pass.
        if (behaviour && behaviour->useActiveAuto && TryActiveBehaviour(behaviour, actingBehaviour, false)) return;
    }
}

bool MAIController::TryActiveBehaviour(AMBehaviour* behaviour, const AMBehaviour* acting, bool forceActive) {
    if (!behaviour || (behaviour->isActive && !behaviour->canActiveMultiTime)) return false;
    // Forcing skips only this readiness test; the refusals for an acting behaviour still apply.
    if (!forceActive && !behaviour->CanActive()) return false;
    if (acting && !behaviour->canInterruptOtherBehaviours) return false;
    // Index 1 cannot interrupt an acting index 3, but 3 can interrupt 1. Equal indices pass.
    if (acting && behaviour->interruptWithPriority && behaviour->index < acting->index) return false;
    // Must come before Active, as it also stops the behaviour being activated. It leaves armed
    // flags alone.
    DeactiveAllBehaviours();
    behaviour->Active();
    return true;
}

bool MAIController::TryDeactiveBehaviour(AMBehaviour* behaviour, bool forceDeactive) {
    if (!behaviour || (!forceDeactive && !behaviour->CanDeactive())) return false;
    behaviour->Deactive(false);
    return true;
}

void MAIController::DeactiveAllBehaviours() {
    for (const auto& behaviour : behaviours) {
        if (behaviour) behaviour->Deactive(false);
    }
}

bool MAIController::AddBehaviourToActivableBehaviourStack(AMBehaviour* behaviour) {
    if (!behaviour) return false;
    if (!behaviour->canActiveStackMultiTime && std::ranges::count(activableBehaviourStack, behaviour) > 0) return false;
    // Holds plain pointers into the behaviours list, which keeps ownership.
    activableBehaviourStack.push_back(behaviour);
    return true;
}

void MAIController::OnFrame() {
    MCharacter::OnFrame();
    BehaviourUpdate();
}

void MAIController::SetTargeted(bool targeted) {
    isTarget = targeted;
    if (outlinable) outlinable->SetEnabled(targeted);
}

}  // namespace MCharacterController
