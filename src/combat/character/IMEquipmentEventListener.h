#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {

class MEquipmentObject;
class MEquipmentSlot;

/// The object is null when an empty slot is unequipped.
using OnChangeEquipmentEvent = Event<MEquipmentSlot&, MEquipmentObject*>;

class IMEquipmentEventListener {
public:
    virtual ~IMEquipmentEventListener() = default;
    virtual void OnEquipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) = 0;
    virtual void OnUnequipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) = 0;
};

}  // namespace MCharacterController
