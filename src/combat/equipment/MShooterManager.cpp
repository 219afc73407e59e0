/*
 * Follows the equipment manager's events to keep a map from body part to shooter weapon. The
 * subscriptions must exist before slots start equipping, since a slot may equip a placed piece
 * during its own set-up.
 */
#include "combat/equipment/MShooterManager.h"

#include "combat/character/MCharacterTarget.h"
#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MShooterWeaponObject.h"

namespace MCharacterController {

void MShooterManager::Describe(Type<MShooterManager>& type) {
    type.Field("mDamage", &MShooterManager::mDamage)
        .Field("mHitProperties", &MShooterManager::mHitProperties)
        .Field("defaultAttackDistance", &MShooterManager::defaultAttackDistance);
}

void MShooterManager::Initialized() {
    mCharacterTarget = Owner().GetComponent<MCharacterTarget>();
    if (const auto equipment = Owner().GetComponent<MEquipmentManager>()) {
        equipment->OnEquipEvent.Add(this, &MShooterManager::OnEquipEvent);
        equipment->OnUnequipEvent.Add(this, &MShooterManager::OnUnequipEvent);
    }
}

void MShooterManager::OnEquipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) {
    // The cast lets other equipment, and null, pass without effect. A second weapon on the same
    // body part replaces the first entry.
    if (auto* weapon = dynamic_cast<MShooterWeaponObject*>(equipment)) weaponObjects[slot.mBodyPart] = weapon;
}

void MShooterManager::OnUnequipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) {
    // Unequipping an empty slot reports null, which fails the cast and leaves the map alone.
    if (dynamic_cast<MShooterWeaponObject*>(equipment)) weaponObjects.Remove(slot.mBodyPart);
}

}  // namespace MCharacterController
