#pragma once

#include "combat/ai/AMTimerBehaviour.h"

namespace MCharacterController {

/// Starts the boss's charge, and is over whether or not that succeeds.
class MBossGorvaldUnstoppableBehaviour : public AMTimerBehaviour {
public:
    void Active() override;
};

}  // namespace MCharacterController
