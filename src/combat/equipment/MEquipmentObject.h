#pragma once

#include <vector>

#include "combat/character/MBodyPart.h"
#include "combat/equipment/MItemObject.h"

namespace MCharacterController {

class MEquipmentSlot;

class MEquipmentObject : public MItemObject {
public:
    static void Describe(Type<MEquipmentObject>& type);

    virtual bool CanEquip(const MEquipmentSlot& slot) const;
    virtual bool CanUnequip(const MEquipmentSlot&) const { return true; }
    virtual void OnEquip(MEquipmentSlot&) {}
    virtual void OnUnequip(MEquipmentSlot&) {}

    /// The body parts on which it can be worn.
    std::vector<MBodyPart> mBodyPars;
    /// What the slot's animator parameter reads while it is worn.
    int animValue_EquipmentId = 0;
};

}  // namespace MCharacterController
