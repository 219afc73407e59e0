#pragma once

#include "economy/exchange/ExchangeInfoAssets.h"
#include "economy/inventory/ItemInfoAsset.h"
#include "economy/wallet/CurrencyInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation {

/// Every definition of the economy. Nothing changes it while the game runs.
struct CatalogAsset {
    static void Describe(Type<CatalogAsset>& type);
    /// The catalog of `GameFoundationManager`, if there is one.
    static std::shared_ptr<const CatalogAsset> Instance();

    std::vector<std::shared_ptr<CurrencyInfoAsset>> currencyInfos;
    /// The skills are among these.
    std::vector<std::shared_ptr<ItemInfoAsset>> itemInfos;
    std::vector<std::shared_ptr<RewardInfoAsset>> rewardInfos;
    std::vector<std::shared_ptr<PaymentInfoAsset>> paymentInfos;
};

/// One of the catalog's lists; empty while there is no catalog.
template <class Element>
CatalogList<Element> ListOfCatalog(std::vector<std::shared_ptr<Element>> CatalogAsset::*list) {
    const std::shared_ptr<const CatalogAsset> catalog = CatalogAsset::Instance();
    return catalog ? CatalogList<Element>(*catalog.*list) : CatalogList<Element>();
}

}  // namespace MySystem::GameCoreSys::GameFoundation
