/*
 * Identifies an equipment holder by number and by name, and compares itself with an id, a body
 * part or a text. The comparison with a body part goes through the one with an id.
 */
#pragma once

#include <string>

#include "combat/character/MBodyPart.h"

namespace MCharacterController {

enum class MEquipmentHolderType { Generic, Human };

/// Names a place where equipment is held. With an id of 0 it equals nothing.
struct MEquipmentSlotPart {
    explicit MEquipmentSlotPart(MEquipmentHolderType type = MEquipmentHolderType::Generic)
        : mEquipmentHolderType(type) {}

    bool operator==(int id) const { return equipmentHolderId != 0 && equipmentHolderId == id; }
    bool operator==(const MBodyPart& part) const { return *this == part.bodyPartId; }
    // The id counts here too: a part named "Hand" with id 0 does not equal "Hand".
    bool operator==(std::string_view name) const {
        return equipmentHolderId != 0 && !name.empty() && name == equipmentHolderPart;
    }
    int GetHashCode() const { return equipmentHolderId; }
    const std::string& ToString() const { return equipmentHolderPart; }

    MEquipmentHolderType mEquipmentHolderType;
    std::string equipmentHolderPart;
    int equipmentHolderId = 0;
};

}  // namespace MCharacterController
