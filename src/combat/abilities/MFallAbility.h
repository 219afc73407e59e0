#pragma once

#include "combat/abilities/AMCharacterAbility.h"
#include "combat/character/MAnimatorEvent.h"

namespace MCharacterController {

/// Falling and landing. Its int data turns from 0 to 1 at touch-down; its float data is then the landing's strength.
class MFallAbility : public AMCharacterAbility {
public:
    static void Describe(Type<MFallAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanActive() override;
    void Active(int slot) override;
    bool CanDeactive() override;
    void Deactive(bool forceStop) override;

private:
    static constexpr std::string_view animEvent_FallCompleted = "FallCompleted";
    static constexpr std::string_view animEvent_LandCompleted = "LandCompleted";

    void OnGroundHit();
    void OnClipEvent(const std::string& eventName);
    void OnExitMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);

    /// The upward speed below which a fall can start, and above which it ends.
    float velocityActiveThreshold = 0.1f;
    /// No fall starts with ground within this many metres. 0 does not look.
    float minFallHeight = 0.25f;
    /// From the metres fallen to the landing's strength, 0..1.
    Curve velocityNormalize;

    Vec3 startFallPostion{0};
    bool isLanded = false;
};

}  // namespace MCharacterController
