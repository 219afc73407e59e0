#pragma once

#include "combat/abilities/AMCharacterAbility.h"

namespace MCharacterController {

/// Standing still. Its float data is the idle variant that it drew.
class MIdleAbility : public AMCharacterAbility {
public:
    static void Describe(Type<MIdleAbility>& type);

    bool CanActive() override;
    void Active(int slot) override;
    bool CanDeactive() override;

private:
    /// The squared speed at which it ends.
    float velocityDeactiveThreshold = 1;
    /// The number of variants.
    int idleFloatTotal = 8;
};

}  // namespace MCharacterController
