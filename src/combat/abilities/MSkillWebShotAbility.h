/*
 * Declares a skill driven by named animation events, with the projectile's pool and the damage as
 * its configurable data.
 */
#pragma once

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MDamage.h"
#include "elements/pool/IPoolable.h"

namespace MCharacterController {

/// Fires a web at the target's hips from each hand that the animation marks.
class MSkillWebShotAbility : public AMCharacterSkillAbility {
public:
    static void Describe(Type<MSkillWebShotAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override;
    bool CanDeactiveInternal() const override { return true; }

private:
    // Compared exactly, including case, with the names that the clips send. A clip that misspells
    // a shoot event fires nothing from that hand, and one without the completion event leaves the
    // ending to something other than OnClipEvent.
    static constexpr std::string_view eventName_WebShoot_Left = "WebShoot_Left";
    static constexpr std::string_view eventName_WebShoot_Right = "WebShoot_Right";
    static constexpr std::string_view eventName_WebShotCompleted = "WebShotCompleted";

    void OnClipEvent(const std::string& eventName);
    void Shoot(HumanBone hand);

    GameElementSys::PoolSys::PoolIdentity poolIdentity{"MWebProjectileObject"};
    MDamage mDamage;
};

}  // namespace MCharacterController
