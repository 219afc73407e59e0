/*
 * Describes the catalog's four lists and finds the current catalog through its manager.
 */
#include "economy/foundation/CatalogAsset.h"

#include "economy/foundation/GameFoundationManager.h"

namespace MySystem::GameCoreSys::GameFoundation {

void CatalogAsset::Describe(Type<CatalogAsset>& type) {
    type.Field("currencyInfos", &CatalogAsset::currencyInfos)
        .Field("itemInfos", &CatalogAsset::itemInfos)
        .Field("rewardInfos", &CatalogAsset::rewardInfos)
        .Field("paymentInfos", &CatalogAsset::paymentInfos);
}

std::shared_ptr<const CatalogAsset> CatalogAsset::Instance() {
    const Ref<GameFoundationManager> manager = GameFoundationManager::Instance();
    // Null covers both a missing manager and a manager without a catalog; ListOfCatalog turns
    // either into an empty list.
    return manager ? manager->Catalog() : nullptr;
}

}  // namespace MySystem::GameCoreSys::GameFoundation
