#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {
class MAIController;
}

/// One thing that an enemy does. It never moves or animates the character: it presses the same buttons as a player,
/// or asks for a path.
class AMBehaviour : public Engine::Object {
public:
    static void Describe(Engine::Type<AMBehaviour>& type);

    virtual void Initialized(MCharacterController::MAIController& owner, int position);
    virtual void Reset() { isActive = isWaittingToActive = false; }
    /// Unbinds its listeners.
    virtual void Clear() {}
    virtual bool CanActive() { return false; }
    virtual void Active();
    virtual bool CanDeactive() { return false; }
    virtual void Deactive(bool /*forceDeactive*/) { isActive = false; }
    virtual void Update(float /*deltaTime*/) {}

    /// Its place in the owner's list; the later one has priority.
    int index = 0;
    bool isActive = false;
    /// Armed: it acts as soon as no other behaviour does.
    bool isWaittingToActive = false;
    bool canActiveMultiTime = false;
    /// The owner's pass may activate it.
    bool useActiveAuto = true;
    bool canInterruptOtherBehaviours = true;
    /// It interrupts no behaviour of higher priority.
    bool interruptWithPriority = true;
    bool useActiveStack = false;
    bool canActiveStackMultiTime = false;

protected:
    Engine::Ref<MCharacterController::MAIController> mAIController;
};
