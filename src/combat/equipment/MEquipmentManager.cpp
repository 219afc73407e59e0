/*
 * Keeps a character's slots, the listeners and the animator in step. A change is first put to the
 * slot; if it succeeds, the event is raised and then the equipment id goes to the animator.
 * `animEquipmentIds` mirrors the last id written for each body part, so it can be read back
 * without asking the animator.
 */
#include "combat/equipment/MEquipmentManager.h"

#include "combat/equipment/MEquipmentObject.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {

void MEquipmentManager::Describe(Type<MEquipmentManager>& type) {
    type.Field("mEquipmentSlots", &MEquipmentManager::mEquipmentSlots)
        .Field("OnEquipEvent", &MEquipmentManager::OnEquipEvent)
        .Field("OnUnequipEvent", &MEquipmentManager::OnUnequipEvent);
}

void MEquipmentManager::Initialized() {
    // Fetched before the loop, as `SetAnimatorEquipmentId` does nothing without an animator.
    anim = Owner().GetComponent<Animator>();
    for (const Ref<MEquipmentSlot>& slot : mEquipmentSlots) {
        if (!slot) continue;
        // Marked as empty before the slot is initialised, so that an id set during the slot's own
        // set-up is not overwritten.
        SetAnimatorEquipmentId(slot->mBodyPart, slot->animParam_SlotId, noEquipment);
        slot->Initialized(*this);
    }
}

bool MEquipmentManager::Equip(MEquipmentSlot* slot, MEquipmentObject* equipment) {
    // Asked first, or a refused piece would empty the slot without the listeners' knowledge.
    if (!slot || !slot->CanEquip(equipment) || !slot->Equip(equipment, true)) return false;
    // Listeners run before the new id is written, so `GetAnimatorEquipmentId` still gives them the
    // earlier one.
    OnEquipEvent.Raise(*slot, equipment);
    SetAnimatorEquipmentId(slot->mBodyPart, slot->animParam_SlotId, equipment->animValue_EquipmentId);
    return true;
}

bool MEquipmentManager::UnEnquip(MEquipmentSlot* slot) {
    if (!slot) return false;
    // Taken before the slot lets go of the piece, because the event has to name it.
    MEquipmentObject* previous = slot->mEquipmentObject.Get();
    if (!slot->Unequip()) return false;
    OnUnequipEvent.Raise(*slot, previous);
    SetAnimatorEquipmentId(slot->mBodyPart, slot->animParam_SlotId, noEquipment);
    return true;
}

void MEquipmentManager::SetAnimatorEquipmentId(const MBodyPart& bodyPart, int pararmId, int equipmentId) {
    // Nothing is recorded in this case either, so a slot without a parameter reads as
    // `noEquipment` even while it holds a piece.
    if (pararmId == 0 || !anim) return;
    animEquipmentIds[bodyPart] = equipmentId;
    anim->SetInteger(pararmId, equipmentId);
}

int MEquipmentManager::GetAnimatorEquipmentId(const MBodyPart& bodyPart) const {
    const int* id = animEquipmentIds.Find(bodyPart);
    return id ? *id : noEquipment;
}

bool MEquipmentManager::TryGetEquipmentSlot(const MBodyPart& bodyPart, Ref<MEquipmentSlot>& slot) const {
    // The caller's reference is overwritten on failure too, with null.
    slot = GetEquipmentSlot(bodyPart);
    return bool(slot);
}

Ref<MEquipmentSlot> MEquipmentManager::GetEquipmentSlot(const MBodyPart& bodyPart) const {
    for (const Ref<MEquipmentSlot>& slot : mEquipmentSlots) {
        // If two slots share a body part, the first in the list is found.
        if (slot && slot->mBodyPart == bodyPart) return slot;
    }
    return nullptr;
}

}  // namespace MCharacterController
