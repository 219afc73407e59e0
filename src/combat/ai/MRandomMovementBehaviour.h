#pragma once

#include "combat/ai/AMWalkingBehaviour.h"

namespace MCharacterController {

/// Walks to a random place round the target, or round the enemy itself when it has none.
class MRandomMovementBehaviour : public AMWalkingBehaviour {
public:
    static void Describe(Type<MRandomMovementBehaviour>& type);

    void Active() override;

    /// Metres. A radius is drawn from this range, and the place lies anywhere within it.
    Vec2 movementRadius{5, 30};
};

}  // namespace MCharacterController
