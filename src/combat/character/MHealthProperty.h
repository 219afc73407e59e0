#pragma once

#include "combat/character/MCharacterProperty.h"

namespace MCharacterController {

/// Hit points as a property, for something that has no `MHealthController`.
class MHealthProperty : public MCharacterProperty {
public:
    bool CanRecoveryValue() const override {
        return !isDead && CurrentValue() > 0 && CurrentValue() < MaxValue() && valueRecoverySpeed > 0;
    }

    bool isDead = false, isImmortal = false, isImmunity = false, isEvasion = false, isDefense = false;
};

}  // namespace MCharacterController
