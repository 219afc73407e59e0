#pragma once

#include "combat/ai/AMWalkingBehaviour.h"

namespace MCharacterController {

/// Presses the attack button once. It goes on acting only if a chase is already under way.
class MBasicAttackBehaviour : public AMWalkingBehaviour {
public:
    bool CanActive() override;
    void Active() override;
};

}  // namespace MCharacterController
