/*
 * Decides by body part whether a piece fits a slot, and registers the fields that describe the
 * piece.
 */
#include "combat/equipment/MEquipmentObject.h"

#include "combat/equipment/MEquipmentSlot.h"

namespace MCharacterController {

void MEquipmentObject::Describe(Type<MEquipmentObject>& type) {
    type.Field("mBodyPars", &MEquipmentObject::mBodyPars)
        .Field("animValue_EquipmentId", &MEquipmentObject::animValue_EquipmentId);
}

bool MEquipmentObject::CanEquip(const MEquipmentSlot& slot) const {
    // One matching part is enough; an empty list fits no slot.
    return std::ranges::any_of(mBodyPars, [&](const MBodyPart& part) { return part == slot.mBodyPart; });
}

}  // namespace MCharacterController
