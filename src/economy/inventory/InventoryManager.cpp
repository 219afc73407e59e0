/*
 * Keeps no inventory of its own: both accessors go through the foundation's record, so a record
 * that is set here is the one read next.
 */
#include "economy/inventory/InventoryManager.h"

#include "economy/foundation/GameFoundationData.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

std::shared_ptr<InventoryData> InventoryManager::ReferenceData() const {
    return GameFoundationData::Instance()->inventoryData;
}

void InventoryManager::SetReferenceData(std::shared_ptr<InventoryData> record) {
    GameFoundationData::Instance()->inventoryData = std::move(record);
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
