#pragma once

#include <vector>

#include "combat/character/IMCharacterComponent.h"
#include "combat/equipment/MEquipmentSlot.h"

namespace Engine {
class Animator;
}

namespace MCharacterController {

class MItemObject;

/// Fills a character's slots at set-up. Components that listen to it must come before it on the object.
class MEquipmentManager : public Component, public IMCharacterComponent {
public:
    /// The animator's value for an empty slot.
    static constexpr int noEquipment = -1;

    static void Describe(Type<MEquipmentManager>& type);

    void Initialized() override;

    /// Replaces what the slot holds. A piece that does not fit changes nothing.
    bool Equip(MEquipmentSlot* slot, MEquipmentObject* equipment);
    bool UnEnquip(MEquipmentSlot* slot);
    bool Use(const MEquipmentSlot*, const MItemObject* item) const { return item != nullptr; }

    /// Does nothing for a parameter id of 0.
    void SetAnimatorEquipmentId(const MBodyPart& bodyPart, int pararmId, int equipmentId);
    int GetAnimatorEquipmentId(const MBodyPart& bodyPart) const;

    bool TryGetEquipmentSlot(const MBodyPart& bodyPart, Ref<MEquipmentSlot>& slot) const;
    Ref<MEquipmentSlot> GetEquipmentSlot(const MBodyPart& bodyPart) const;

    std::vector<Ref<MEquipmentSlot>> mEquipmentSlots;
    OrderedMap<MBodyPart, int> animEquipmentIds;
    OnChangeEquipmentEvent OnEquipEvent, OnUnequipEvent;

private:
    Ref<Animator> anim;
};

}  // namespace MCharacterController
