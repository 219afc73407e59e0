#pragma once

#include "combat/abilities/AMCharacterCustomConditionalAbility.h"

namespace MCharacterController {

/// Crouches, takes off at the animation's mark and lasts to the top of the leap. Its float data is the upward speed.
class MJumpAbility : public AMCharacterCustomConditionalAbility {
public:
    static void Describe(Type<MJumpAbility>& type);

    bool CanStopActiveAbility(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override;
    bool CanDeactiveInternal() const override;

private:
    static constexpr std::string_view animEvent = "Jumping";

    void ShowUpwardSpeed(float deltaTime);
    void OnClipEvent(const std::string& eventName);
    void OnGroundHit() { jumpCount = 0; }

    bool allowDoubleJump = false;
    /// Metres a second at take-off.
    float jumpForce = 20;
    /// The upward speed below which it ends.
    float velocityDeactiveThreshold = -0.01f;

    bool prepareJump = false, isJumping = false;
    /// Take-offs since the ground was last touched.
    int jumpCount = 0;
};

}  // namespace MCharacterController
