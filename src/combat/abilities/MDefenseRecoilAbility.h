/*
 * Declares the recoil for hits that do not pass: Answers picks them, ChooseAnimation sets the
 * animator's values and the exit mark ends it.
 */
#pragma once

#include "combat/abilities/AMHitAbility.h"
#include "combat/character/MCharacterAnim.h"

namespace MCharacterController {

/// Gives way under a blocked blow.
class MDefenseRecoilAbility : public AMHitAbility {
public:
    static constexpr std::string_view animEvent_DefenseRecoilCompleted = "DefenseRecoil_Completed";
    static constexpr int animParam_RecoilForce = AnimatorHash("Recoil Force");

    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanStopActiveAbility(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

private:
    // MKnockAbility::Answers asks for the opposite result, so one hit cannot be answered by both.
    bool Answers(const MDamage& damage) const override { return !damage.result_HitPass; }
    void ChooseAnimation(const MDamage& damage) override;
    void OnExitMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
};

}  // namespace MCharacterController
