#pragma once

#include "economy/exchange/PaymentInfoPack.h"
#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/IGameFoundationController.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameCoreSys::GameFoundation::Payment {

/// Takes currencies and items away. Until the economy has started, it logs and refuses.
class PaymentManager : public ASingleton<PaymentManager>, public Interface::IGameFoundationController {
public:
    using OnPaymentHandle = Event<std::string_view, const ExchangeInfos&>;

    static CatalogList<PaymentInfoAsset> PaymentInfoAssets() { return ListOfCatalog(&CatalogAsset::paymentInfos); }
    static bool CanPurchase(const ExchangeInfo& line) { return CanPurchases({line}); }
    /// Whether all the lines together can be paid, and none is negative.
    static bool CanPurchases(const ExchangeInfos& lines);

    void Initialize() override { isInitialized = true; }

    /// With `checkConditional` it takes everything or refuses. Without, it takes the lines that it can and succeeds.
    bool Purchase(std::string_view source, bool checkConditional, bool updateDisplay, ExchangeInfos lines);
    bool Purchase(const PaymentInfoAsset& asset, bool checkConditional, bool updateDisplay) {
        return Purchase(asset.elementName, checkConditional, updateDisplay, asset.paymentInfos);
    }
    bool Purchase(const PaymentInfoPack& pack, bool checkConditional, bool updateDisplay) {
        return Purchase(std::string(pack.paymentName), checkConditional, updateDisplay, pack.paymentInfos);
    }

    OnPaymentHandle OnPurchase;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Payment
