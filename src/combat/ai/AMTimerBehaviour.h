#pragma once

#include "combat/ai/AMBehaviour.h"
#include "engine/math/Curve.h"

namespace MCharacterController {

/// Waits for a random time, is armed until the controller activates it, acts for a random time, and waits again.
/// Each time lies within its clamp (shortest and longest, in seconds), where its curve puts an even draw from 0..1.
/// Without a curve it is always the shortest.
class AMTimerBehaviour : public AMBehaviour {
public:
    static void Describe(Type<AMTimerBehaviour>& type);

    void Reset() override;
    bool CanActive() override { return isWaittingToActive; }
    bool CanDeactive() override { return true; }
    void Update(float deltaTime) override;

    virtual void SetupWait();
    virtual void SetupAction();
    /// The waiting time has run out.
    virtual void Wait();
    /// The acting time has run out.
    virtual void Acted();

    bool useWaitTime = true;
    bool runWaitTimeDuringActing = false;
    Curve waitTimeAC;
    Vec2 waitTimeClamp{0};
    float waitTime = 0, waitTimeCd = 0;

    bool useActionTime = true;
    bool runActionTimeDuringWait = false;
    Curve actionTimeAC;
    Vec2 actionTimeClamp{0};
    float actionTime = 0, actionTimeCd = 0;

protected:
    /// Ends the action at once, and starts over with new times.
    void Finish();
};

}  // namespace MCharacterController
