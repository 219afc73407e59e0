#pragma once

#include "economy/foundation/ACatalogElementInfoAsset.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

enum class CurrencyType { Soft, Hard, Mix };

class CurrencyInfoAsset : public ACatalogElementOf<CurrencyKind> {
public:
    static void Describe(Type<CurrencyInfoAsset>& type) {
        type.Base<ACatalogElementInfoAsset>()
            .Field("currencyType", &CurrencyInfoAsset::currencyType)
            .Field("maxAmount", &CurrencyInfoAsset::maxAmount)
            .Field("initAmount", &CurrencyInfoAsset::initAmount);
    }

    CurrencyType currencyType = CurrencyType::Soft;
    /// 0 or less means no cap.
    int64_t maxAmount = INT64_MAX;
    /// The balance when the wallet first sees this currency.
    SafeLong initAmount;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
