#pragma once

#include "combat/ai/AMTimerBehaviour.h"

namespace MCharacterController {

/// Keeps the others from acting for a while.
class MIdleBehaviour : public AMTimerBehaviour {};

}  // namespace MCharacterController
