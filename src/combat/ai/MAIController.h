#pragma once

#include <memory>
#include <vector>

#include "combat/ai/AMBehaviour.h"
#include "combat/character/MCharacter.h"

namespace Engine {
class Outline;
}

namespace MCharacterController {

/// An enemy: a character driven by timed behaviours, of which one acts at a time.
class MAIController : public MCharacter {
public:
    static void Describe(Type<MAIController>& type);

    /// Every call, and so every reset of the character, starts the behaviours afresh.
    void Initialized() override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnTarget() override { SetTargeted(true); }
    void OnUntarget() override { SetTargeted(false); }

    void BehaviourInit();
    /// Runs every behaviour's timers and, if none is acting, activates the last one in the list that is ready.
    void BehaviourUpdate();
    bool TryActiveBehaviour(AMBehaviour* behaviour, const AMBehaviour* acting, bool forceActive);
    bool TryDeactiveBehaviour(AMBehaviour* behaviour, bool forceDeactive);
    void DeactiveAllBehaviours();
    bool AddBehaviourToActivableBehaviourStack(AMBehaviour* behaviour);

    std::span<const std::unique_ptr<AMBehaviour>> Behaviours() const { return behaviours; }

protected:
    void OnFrame() override;

private:
    void SetTargeted(bool targeted);

    Ref<Outline> outlinable;
    bool isTarget = false;
    /// In rising priority. An entry may be null.
    ObjectHeap::Vector<std::unique_ptr<AMBehaviour>> behaviours;
    std::vector<AMBehaviour*> activableBehaviourStack;
    AMBehaviour* actingBehaviour = nullptr;
};

}  // namespace MCharacterController
