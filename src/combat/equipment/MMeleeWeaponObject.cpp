/*
 * Binds a melee weapon's fields to their content names, prepares its attack object and tells
 * whether it brings attacks of its own. The description starts from the equipment fields of the
 * base class and adds the weapon's. Set-up and the test for own attacks are independent, so a
 * weapon may have either without the other.
 */
#include "combat/equipment/MMeleeWeaponObject.h"

#include "combat/melee/MMeleeAttackObject.h"

namespace MCharacterController {

void MMeleeWeaponObject::Describe(Type<MMeleeWeaponObject>& type) {
    type.Base<MEquipmentObject>()
        .Field("meleeWeaponType", &MMeleeWeaponObject::meleeWeaponType)
        .Field("mMeleeAttackObject", &MMeleeWeaponObject::mMeleeAttackObject)
        .Field("overrideAttackParams", &MMeleeWeaponObject::overrideAttackParams)
        .Field("attackRange", &MMeleeWeaponObject::attackRange)
        .Field("anim_MovementID", &MMeleeWeaponObject::anim_MovementID)
        .Field("anim_OverrideAttackParams", &MMeleeWeaponObject::anim_OverrideAttackParams)
        .Field("anim_MeleeAttackParams", &MMeleeWeaponObject::anim_MeleeAttackParams)
        .Field("anim_MeleeDefenseParams", &MMeleeWeaponObject::anim_MeleeDefenseParams)
        .Field("anim_MeleeRecoilParams", &MMeleeWeaponObject::anim_MeleeRecoilParams)
        .Field("overrideDefenseParams", &MMeleeWeaponObject::overrideDefenseParams)
        .Field("defenseChance", &MMeleeWeaponObject::defenseChance)
        .Field("defenseRange", &MMeleeWeaponObject::defenseRange)
        .Field("defenseRate", &MMeleeWeaponObject::defenseRate)
        .Field("anim_OverrideDefenseParams", &MMeleeWeaponObject::anim_OverrideDefenseParams)
        .Field("anim_DefenseId", &MMeleeWeaponObject::anim_DefenseId)
        .Field("anim_DefenseRecoilId", &MMeleeWeaponObject::anim_DefenseRecoilId);
}

void MMeleeWeaponObject::Initialized() {
    // A weapon without an attack object is allowed and needs no set-up.
    if (!mMeleeAttackObject) return;
    mMeleeAttackObject->Initialized(nullptr);
    // Comes after the set-up, so that the weapon starts with its attack switched off.
    mMeleeAttackObject->SetActiveAttack(false);
}

bool MMeleeWeaponObject::Overridable() const {
    // The pointer is tested before its list is read. An asset with no entries in `mSkillParams`
    // counts as no attacks, even with the switch on.
    return anim_OverrideAttackParams && anim_MeleeAttackParams && !anim_MeleeAttackParams->mSkillParams.empty();
}

}  // namespace MCharacterController
