#pragma once

#include "combat/character/IMCharacterComponent.h"
#include "combat/character/IMEquipmentEventListener.h"
#include "combat/character/MDamage.h"
#include "combat/melee/MHitProperties.h"

namespace MCharacterController {

class MCharacterTarget;
class MShooterWeaponObject;

/// Keeps track of the shooter weapons that a character holds. It must come before the equipment manager.
class MShooterManager : public Component, public IMCharacterComponent, public IMEquipmentEventListener {
public:
    static void Describe(Type<MShooterManager>& type);

    void Initialized() override;
    void OnEquipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) override;
    void OnUnequipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) override;

    MDamage mDamage;
    MHitProperties mHitProperties;
    float defaultAttackDistance = 1;

private:
    Ref<MCharacterTarget> mCharacterTarget;
    OrderedMap<MBodyPart, Ref<MShooterWeaponObject>> weaponObjects;
};

}  // namespace MCharacterController
