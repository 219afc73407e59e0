#pragma once

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MDamage.h"

namespace MCharacterController {

/// What the rage and the charge share: they stop and block everything else, nothing hurts or staggers the character
/// meanwhile, and their blow cannot be blocked and knocks down.
class AMOverpoweringAbility : public AMCharacterSkillAbility {
public:
    static void Describe(Type<AMOverpoweringAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility&) const override { return true; }
    bool CanStopActiveAbility(const AMCharacterAbility&) const override { return true; }
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override { return true; }
    bool CanDeactiveInternal() const override { return true; }

protected:
    /// Those whom its blow may strike.
    std::vector<Ref<MCharacter>> Victims() const;
    void KnockDown(MCharacter& target, Vec3 hitPoint) const;

private:
    MDamage mDamage;
    /// Strikes any opponent, and not only the target.
    bool hitsBystanders = false;
};

}  // namespace MCharacterController
