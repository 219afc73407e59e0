#pragma once

#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/IGameFoundationController.h"
#include "economy/inventory/InventoryData.h"
#include "framework/data/AIngredientDataManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

/// Owns the inventory's record, and finds the definitions of items. Those that are no `T` are passed over.
class InventoryManager : public AIngredientDataManager<InventoryManager, InventoryData>,
                         public Interface::IGameFoundationController {
public:
    static CatalogList<ItemInfoAsset> ItemInfos() { return ListOfCatalog(&CatalogAsset::itemInfos); }

    template <class T>
    static bool TryFindItemInfoAsset(const ItemKey& item, std::shared_ptr<T>& info) {
        info = FindInCatalog<T>(ItemInfos(), item);
        return info != nullptr;
    }

    template <class T>
    static bool TryFindItemInfoAssetsWithTag(const TagKey& tag, std::vector<std::shared_ptr<T>>& infos) {
        infos.clear();
        for (const std::shared_ptr<ItemInfoAsset>& item : ItemInfos()) {
            if (auto info = std::dynamic_pointer_cast<T>(item); info && info->IsTag(tag)) infos.push_back(info);
        }
        return !infos.empty();
    }

private:
    std::shared_ptr<InventoryData> ReferenceData() const override;
    void SetReferenceData(std::shared_ptr<InventoryData> record) override;
};

namespace InventoryTool {

/// The item names to offer an author. There is no fixed list: content may name any item of the catalog.
inline std::optional<std::vector<std::string>> GetItemInfoIdentities() {
    return std::nullopt;
}

}  // namespace InventoryTool
}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
