#pragma once

#include <optional>

#include "combat/abilities/AMCharacterAbility.h"
#include "combat/character/MCharacterAnim.h"
#include "combat/character/MDamage.h"

namespace MCharacterController {

/// Lies dead, in nobody's way, until a revive or a reset.
class MDeadAbility : public AMCharacterAbility {
public:
    static void Describe(Type<MDeadAbility>& type);

    void Initiazlied(MCharacter& character, int newPriority) override;
    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanStopActiveAbility(const AMCharacterAbility& ability) const override;
    bool CanActive() override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

    /// How the body came to lie in its last death.
    bool IsKnockUpface() const { return isKnockUpface; }

private:
    void OnDead();
    void OnEnterMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);

    /// The body is hidden after `deactiveTime` seconds.
    bool deactivable = false;
    float deactiveTime = 3;

    /// The last hit, whatever came of it.
    std::optional<MDamage> mDamage;
    bool isKnockUpface = true;
    Job rxDeactive;
};

}  // namespace MCharacterController
