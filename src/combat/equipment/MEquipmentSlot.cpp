/*
 * Fills and empties one equipment slot, asking the piece itself for permission before each change.
 * Initialized looks for a piece under `slotTrans` and hands it to the manager, which has to bring
 * it back to this slot. Equip and Unequip then update `mEquipmentObject`, notify the piece and
 * raise the slot's own event last, so listeners see the finished state.
 */
#include "combat/equipment/MEquipmentSlot.h"

#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MEquipmentObject.h"
#include "engine/animation/AnimatorHash.h"

namespace MCharacterController {

void MEquipmentSlot::Describe(Type<MEquipmentSlot>& type) {
    type.Field("mBodyPart", &MEquipmentSlot::mBodyPart)
        .Field("slotTrans", &MEquipmentSlot::slotTrans)
        .Field("animParam_Slot", &MEquipmentSlot::animParam_Slot)
        .Field("OnEquipEvent", &MEquipmentSlot::OnEquipEvent)
        .Field("OnUnequipEvent", &MEquipmentSlot::OnUnequipEvent);
}

void MEquipmentSlot::OnLoaded() {
    animParam_SlotId = animParam_Slot.empty() ? 0 : AnimatorHash(animParam_Slot);
}

void MEquipmentSlot::Initialized(MEquipmentManager& manager) {
    mEquipmentManager = manager;
    if (!slotTrans) slotTrans = manager.Owner();
    if (const auto placed = slotTrans->GetComponentInChildren<MEquipmentObject>()) manager.Equip(this, placed.Get());
}

bool MEquipmentSlot::Equip(MEquipmentObject* equipment, bool unequip) {
    // Unequip runs first so that the occupancy test after it sees an empty slot. Without
    // `unequip`, a held piece makes this return false.
    if ((unequip && !Unequip()) || mEquipmentObject || !CanEquip(equipment)) return false;
    mEquipmentObject = equipment;
    equipment->OnEquip(*this);
    OnEquipEvent.Raise(*this, equipment);
    return true;
}

bool MEquipmentSlot::Unequip() {
    if (!CanUnequip()) return false;
    // Kept aside because listeners get the old piece after the slot is cleared. For an empty slot
    // this is null, and the event is still raised.
    MEquipmentObject* previous = mEquipmentObject.Get();
    if (previous) previous->OnUnequip(*this);
    mEquipmentObject = nullptr;
    OnUnequipEvent.Raise(*this, previous);
    return true;
}

bool MEquipmentSlot::CanEquip(const MEquipmentObject* equipment) const {
    return equipment && equipment->CanEquip(*this);
}

bool MEquipmentSlot::CanUnequip() const {
    return !mEquipmentObject || mEquipmentObject->CanUnequip(*this);
}

}  // namespace MCharacterController
