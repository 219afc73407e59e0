/*
 * Drives a behaviour through waiting, armed and acting with two countdowns. Update runs them; the
 * end of the wait arms the behaviour, and the end of the action deactivates it. The step from
 * armed to acting is left to whoever calls Active.
 */
#include "combat/ai/AMTimerBehaviour.h"

#include "engine/math/Random.h"

namespace MCharacterController {
namespace {

// With a clamp of (2, 6), a curve result of 0.5 gives 4 seconds.
float DrawTime(const Curve& curve, Vec2 clamp) {
    return Lerp(clamp.x, clamp.y, curve.Evaluate(Random::Value()));
}

}  // namespace

void AMTimerBehaviour::Describe(Type<AMTimerBehaviour>& type) {
    type.Base<AMBehaviour>()
        .Field("useWaitTime", &AMTimerBehaviour::useWaitTime)
        .Field("runWaitTimeDuringActing", &AMTimerBehaviour::runWaitTimeDuringActing)
        .Field("waitTimeAC", &AMTimerBehaviour::waitTimeAC)
        .Field("waitTimeClamp", &AMTimerBehaviour::waitTimeClamp)
        .Field("useActionTime", &AMTimerBehaviour::useActionTime)
        .Field("runActionTimeDuringWait", &AMTimerBehaviour::runActionTimeDuringWait)
        .Field("actionTimeAC", &AMTimerBehaviour::actionTimeAC)
        .Field("actionTimeClamp", &AMTimerBehaviour::actionTimeClamp);
}

void AMTimerBehaviour::Reset() {
    AMBehaviour::Reset();
    SetupWait();
    SetupAction();
}

void AMTimerBehaviour::Update(float deltaTime) {
    // The wait stands still while the behaviour is armed, so it stays ready for as long as others
    // keep it from acting.
    if (useWaitTime && !isWaittingToActive && (runWaitTimeDuringActing || !isActive)) {
        waitTimeCd -= deltaTime;
        if (waitTimeCd <= 0) Wait();
    }
    if (useActionTime && (runActionTimeDuringWait || isActive)) {
        actionTimeCd -= deltaTime;
        if (actionTimeCd <= 0) Acted();
    }
}

void AMTimerBehaviour::SetupWait() {
    waitTimeCd = waitTime = DrawTime(waitTimeAC, waitTimeClamp);
}

void AMTimerBehaviour::SetupAction() {
    actionTimeCd = actionTime = DrawTime(actionTimeAC, actionTimeClamp);
}

void AMTimerBehaviour::Wait() {
    // The next wait is drawn already, but it counts down only once the behaviour is no longer
    // armed.
    SetupWait();
    isActive = false;
    isWaittingToActive = true;
}

void AMTimerBehaviour::Acted() {
    SetupAction();
    // Virtual, so a walking behaviour also drops its pathfinding listener when its time runs out.
    Deactive(false);
}

void AMTimerBehaviour::Finish() {
    // Deactive goes first to let overrides clean up; Reset alone only clears the flags and draws
    // new times.
    Deactive(false);
    Reset();
}

}  // namespace MCharacterController
