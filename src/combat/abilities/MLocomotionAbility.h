#pragma once

#include "combat/abilities/AMCharacterAbility.h"

namespace MCharacterController {

/// Moves the motor by root motion on the ground and by gravity and air control off it, and turns it as control asks.
/// As the character's default it does so whether or not it runs.
class MLocomotionAbility : public AMCharacterAbility {
public:
    bool CanActive() override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    void UpdateRotation(Quat last, Quat& current, float deltaTime) override;
    void UpdateVelocity(Vec3 last, Vec3& current, float deltaTime) override;

private:
    void ShowMovementType();
    void UpdateAirVelocity(Vec3& velocity, float deltaTime) const;
};

}  // namespace MCharacterController
