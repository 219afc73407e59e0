/*
 * Extends a melee weapon with a firing point, a projectile and animation sets for attacking,
 * reloading and aiming. Content fills these through the description, which keeps the melee fields
 * by starting from the base class.
 */
#pragma once

#include "combat/equipment/MMeleeWeaponObject.h"
#include "combat/projectiles/MProjectileObject.h"

namespace MCharacterController {

/// Can be carried and swung, but does not fire yet.
class MShooterWeaponObject : public MMeleeWeaponObject {
public:
    static void Describe(Type<MShooterWeaponObject>& type) {
        type.Base<MMeleeWeaponObject>()
            .Field("fireTrans", &MShooterWeaponObject::fireTrans)
            .Field("projectPrf", &MShooterWeaponObject::projectPrf)
            .Field("anim_ShooterAttackParams", &MShooterWeaponObject::anim_ShooterAttackParams)
            .Field("anim_ShooterReloadParams", &MShooterWeaponObject::anim_ShooterReloadParams)
            .Field("anim_ShooterAimParams", &MShooterWeaponObject::anim_ShooterAimParams);
    }

    // Constant for now: content that sets both `fireTrans` and `projectPrf` still gets false, so
    // callers must not read it as a check of those fields.
    bool Shootable() const { return false; }

    std::shared_ptr<const MMeleeAttackParamsAsset> anim_ShooterAttackParams, anim_ShooterReloadParams,
        anim_ShooterAimParams;

private:
    Ref<SceneObject> fireTrans;
    Ref<MProjectileObject> projectPrf;
};

}  // namespace MCharacterController
