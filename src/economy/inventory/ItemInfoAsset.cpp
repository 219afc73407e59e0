/*
 * Describes the fields of an item's catalog entry on top of those of the catalog element base, and
 * can put its two quantities back to an open-ended stack that starts empty.
 */
#include "economy/inventory/ItemInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

void ItemInfoAsset::Describe(Type<ItemInfoAsset>& type) {
    type.Base<ACatalogElementInfoAsset>()
        .Field("mutableProperties", &ItemInfoAsset::mutableProperties)
        .Field("stackable", &ItemInfoAsset::stackable)
        .Field("autoCreateWhenFull", &ItemInfoAsset::autoCreateWhenFull)
        .Field("maxQuantity", &ItemInfoAsset::maxQuantity)
        .Field("initQuantity", &ItemInfoAsset::initQuantity)
        .Field("usable", &ItemInfoAsset::usable)
        .Field("autoUsed", &ItemInfoAsset::autoUsed)
        .Field("deletable", &ItemInfoAsset::deletable)
        .Field("autoDeleteWhenEmpty", &ItemInfoAsset::autoDeleteWhenEmpty);
}

// Leaves the flags alone, so stackable and autoCreateWhenFull keep what was set.
void ItemInfoAsset::Editor_ResetQuantity() {
    maxQuantity = INT64_MAX;
    initQuantity = 0;
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
