#pragma once

#include "combat/equipment/MEquipmentObject.h"
#include "combat/melee/MMeleeAttackParamsAsset.h"

namespace MCharacterController {

class MMeleeAttackObject;

enum class MeleeWeaponType { Attack = 1, Defense = 2, All = 3 };

/// Each `override...` switch puts the values after it in place of the melee manager's. A negative defence value keeps
/// the manager's.
class MMeleeWeaponObject : public MEquipmentObject {
public:
    static void Describe(Type<MMeleeWeaponObject>& type);

    void Initialized() override;
    /// It brings attacks of its own.
    bool Overridable() const;

    MeleeWeaponType meleeWeaponType = MeleeWeaponType::All;
    Ref<MMeleeAttackObject> mMeleeAttackObject;

    bool overrideAttackParams = false;
    float attackRange = 1.5f;
    int anim_MovementID = 0;

    bool anim_OverrideAttackParams = true;
    std::shared_ptr<const MMeleeAttackParamsAsset> anim_MeleeAttackParams, anim_MeleeDefenseParams,
        anim_MeleeRecoilParams;

    bool overrideDefenseParams = false;
    int defenseChance = 0;
    float defenseRange = 90;
    int defenseRate = 50;

    bool anim_OverrideDefenseParams = false;
    int anim_DefenseId = 0, anim_DefenseRecoilId = 0;
};

}  // namespace MCharacterController
