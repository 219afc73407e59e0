#pragma once

#include "combat/abilities/AMCharacterCustomConditionalAbility.h"

namespace MCharacterController {

/// The sprint. It only sets the animator's "Speed": the faster clip's root motion does the rest.
class MSpeedUpAbility : public AMCharacterCustomConditionalAbility {
public:
    /// For every change of the sprint control.
    void SetSpeedUp(float value);

    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override { return inputSpeedUpValue > speedUpThreshold; }
    bool CanDeactiveInternal() const override { return inputSpeedUpValue <= speedUpThreshold; }

private:
    static constexpr float speedUpThreshold = 0.01f;

    float inputSpeedUpValue = 0;
};

}  // namespace MCharacterController
