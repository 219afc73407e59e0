/*
 * Turns the play time of an attack animation into calls on the melee manager. Entering the state
 * resets the flags, and each update compares the elapsed percent with the marks. Some flags let a
 * mark count once per entry, the others remember whether a window is open. Leaving the state
 * closes open windows and makes up for a damage check or a completion that has not come yet.
 * Without a manager the flags still change, but no call is made.
 */
#include "combat/melee/MMeleeAttackAnimatorEventTrigger.h"

#include "combat/melee/MMeleeManager.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

void MMeleeAttackAnimatorEventTrigger::Describe(Type<MMeleeAttackAnimatorEventTrigger>& type) {
    using Self = MMeleeAttackAnimatorEventTrigger;
    type.Base<StateBehaviour>()
        .Field("startDamagable", &Self::startDamagable)
        .Field("endDamagable", &Self::endDamagable)
        .Field("checkDamageEvent", &Self::checkDamageEvent)
        .Field("checkDamage", &Self::checkDamage)
        .Field("completedEvent", &Self::completedEvent)
        .Field("attackCompleted", &Self::attackCompleted)
        .Field("bodyParts", &Self::bodyParts)
        .Field("attackData", &Self::attackData)
        .Field("trackData", &Self::trackData)
        .Field("perfectDodgeEvent", &Self::perfectDodgeEvent)
        .Field("perfectDodgeNormalize", &Self::perfectDodgeNormalize);
}

// Copies the running flags along with the marks; OnStateEnter sets those flags anew.
std::unique_ptr<StateBehaviour> MMeleeAttackAnimatorEventTrigger::Clone() const {
    return std::make_unique<MMeleeAttackAnimatorEventTrigger>(*this);
}

void MMeleeAttackAnimatorEventTrigger::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (!meleeManager) meleeManager = animator.Owner().GetComponent<MMeleeManager>();
    isAttacking = true;
    isActiveDamagable = isCheckedDamage = isTracking = isPerfectDodge = false;
}

void MMeleeAttackAnimatorEventTrigger::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    const float percent = 100 * state.normalizedTime;
    // Opens inside the window and closes at its end. With marks of 5 and 95, an update at 4 does
    // nothing, one at 5 opens and a later one at 95 closes. A jump from 3 to 97 does not open it
    // at all.
    if (isActiveDamagable ? percent >= endDamagable : startDamagable <= percent && percent <= endDamagable) {
        SetDamagable(!isActiveDamagable);
    }
    if (!isCheckedDamage && percent >= checkDamage) CheckDamage();
    if (isAttacking && percent >= attackCompleted) Complete();
    // Acts when the wanted state differs from the present one, so the manager is not called on
    // each update. The start mark belongs to the window, the end mark does not.
    if (trackData.enableTrack && isTracking != (trackData.startTrack <= percent && percent < trackData.endTrack)) {
        SetTracking(!isTracking);
    }
    // With the mark at 0 this fires on the first update. OnStateExit does not make up for it if it
    // was missed.
    if (!isPerfectDodge && percent >= perfectDodgeNormalize) PerfectDodge();
}

void MMeleeAttackAnimatorEventTrigger::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (isActiveDamagable) SetDamagable(false);
    if (!isCheckedDamage) CheckDamage();
    if (isAttacking) Complete();
    if (isTracking) SetTracking(false);
}

void MMeleeAttackAnimatorEventTrigger::SetDamagable(bool open) {
    isActiveDamagable = open;
    if (meleeManager) meleeManager->SetAttack(bodyParts, open, attackData);
}

void MMeleeAttackAnimatorEventTrigger::SetTracking(bool open) {
    isTracking = open;
    if (meleeManager) meleeManager->TrackTarget(trackData, open);
}

void MMeleeAttackAnimatorEventTrigger::CheckDamage() {
    isCheckedDamage = true;
    if (meleeManager && checkDamageEvent) meleeManager->CheckAttack(bodyParts, attackData);
}

void MMeleeAttackAnimatorEventTrigger::Complete() {
    isAttacking = false;
    if (meleeManager && completedEvent) meleeManager->AttackCompleted(bodyParts, attackData);
}

void MMeleeAttackAnimatorEventTrigger::PerfectDodge() {
    isPerfectDodge = true;
    if (meleeManager && perfectDodgeEvent) meleeManager->PerfectDodge(bodyParts, attackData);
}

}  // namespace MCharacterController
