#pragma once

#include "combat/character/IMEquipmentEventListener.h"
#include "combat/character/MBodyPart.h"

namespace MCharacterController {

class MEquipmentManager;

/// Holds one piece of equipment on a body part. Equip through the manager, which tells the animator and the listeners.
class MEquipmentSlot : public Component {
public:
    static void Describe(Type<MEquipmentSlot>& type);
    void OnLoaded();

    /// Equips the first active piece that content has placed at or under `slotTrans`.
    void Initialized(MEquipmentManager& manager);

    /// An occupied slot takes the new piece only when asked to `unequip` the old one.
    bool Equip(MEquipmentObject* equipment, bool unequip);
    bool Unequip();
    bool CanEquip(const MEquipmentObject* equipment) const;
    bool CanUnequip() const;

    Ref<MEquipmentManager> mEquipmentManager;
    MBodyPart mBodyPart;
    /// The manager's own object, unless content names another.
    Ref<SceneObject> slotTrans;
    /// The animator's integer parameter for this slot, if it has one.
    std::string animParam_Slot;
    int animParam_SlotId = 0;
    Ref<MEquipmentObject> mEquipmentObject;

    OnChangeEquipmentEvent OnEquipEvent, OnUnequipEvent;
};

}  // namespace MCharacterController
