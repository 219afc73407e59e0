#pragma once

#include "combat/abilities/AMCharacterCustomConditionalAbility.h"
#include "combat/abilities/MAbilityParamsAsset.h"
#include "combat/character/MCharacterAnim.h"

namespace MCharacterController {

/// Brings a dead character back with full hit points, untouchable until it is on its feet. It needs `canDeactiveAuto`
/// off, or it ends in the frame in which it starts.
class MReviveAbility : public AMCharacterCustomConditionalAbility {
public:
    static constexpr std::string_view animEvent_ReviveCompleted = "ReviveCompleted";

    static void Describe(Type<MReviveAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility&) const override { return true; }
    bool CanStopActiveAbility(const AMCharacterAbility&) const override { return true; }
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override;
    bool CanDeactiveInternal() const override { return true; }

private:
    void SetRising(bool rising) const;
    int GetUpVariant() const;
    void OnUpdateMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);

    /// The get-ups for a body that lies face up, and face down.
    std::shared_ptr<const MAbilityParamsAsset> knockUpParamsAsset, knockDownParamsAsset;
};

}  // namespace MCharacterController
