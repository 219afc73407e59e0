#pragma once

#include "combat/abilities/AMHitAbility.h"
#include "combat/character/MCharacterAnim.h"

namespace MCharacterController {

/// Falls, lies senseless for as long as the blow says, and gets up. The fall and the get-up each end in a "KO" mark.
class MKnockAbility : public AMHitAbility {
public:
    static constexpr std::string_view animEvent_Knock = "KO";
    static constexpr std::string_view animEvent_KnockDownFace = "KODownFace";
    static constexpr int animParam_KnockForce = AnimatorHash("Knock Force");

    static void Describe(Type<MKnockAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanStopActiveAbility(const AMCharacterAbility&) const override { return true; }
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

private:
    void OnEndReceiveDamage(const MDamage& damage) override;
    bool Answers(const MDamage& damage) const override;
    void ChooseAnimation(const MDamage& damage) override;
    void OnEnterMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
    void OnUpdateMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
    void SetDown(bool down);
    void GetUp();
    /// Face up: 0 with the target close in front, -2 with it behind, else -1. Face down: 2 with it behind, else 1.
    int GetUpVariant() const;

    /// Metres. A target this near, in front, gets the short get-up from face up.
    float closeTargetDistance = 3;
    float senslessTime = 0;
    bool isKnockUpface = true;
    /// The fall is over.
    bool isGetUp = false;
    Job rxGetUp;
};

}  // namespace MCharacterController
