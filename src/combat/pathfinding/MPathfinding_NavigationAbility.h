#pragma once

#include "combat/abilities/AMCharacterAbility.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/navigation/NavMeshAgent.h"

namespace MCharacterController {

/// Steers the character as a player would, by its agent's velocity, while a search runs and nobody steers by hand.
/// Whatever ends the ability ends the search.
class MPathfinding_NavigationAbility : public AMCharacterAbility {
public:
    void Initiazlied(MCharacter& character, int newPriority) override;
    bool CanActive() override;
    void Active(int slot) override;
    bool CanDeactive() override;
    void Deactive(bool forceStop) override;

private:
    void Steer(Vec2& movement, float& yawAngle, float& pitch);

    Ref<MCharacterPathfinding> mCharacterPathfinding;
    Ref<NavMeshAgent> navMeshAgent;
};

}  // namespace MCharacterController
