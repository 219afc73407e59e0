#pragma once

#include "combat/character/MCharacterTarget.h"

namespace MCharacterController {

/// Takes the first candidate whenever it has no target, and keeps it even after its death.
class MAITarget : public MCharacterTarget {
private:
    void OnFrame() override;
};

}  // namespace MCharacterController
