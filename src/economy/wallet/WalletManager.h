#pragma once

#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/IGameFoundationController.h"
#include "economy/wallet/WalletData.h"
#include "framework/data/AIngredientDataManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

/// Gives every currency of the catalog a balance and, in test mode, funds at every start.
class WalletManager : public AIngredientDataManager<WalletManager, WalletData>,
                      public Interface::IGameFoundationController {
public:
    static void Describe(Type<WalletManager>& type);

    static CatalogList<CurrencyInfoAsset> CurrencyInfos() { return ListOfCatalog(&CatalogAsset::currencyInfos); }
    static bool TryFindCurrencyInfoAsset(const CurrencyKey& currency, std::shared_ptr<CurrencyInfoAsset>& info);

    void Initialize() override;
    void CheckData() override;
    void FinishData() override { Data()->EncodeWalletBalanceDatas(); }
    void Dispose();

private:
    std::shared_ptr<WalletData> ReferenceData() const override;
    void SetReferenceData(std::shared_ptr<WalletData> record) override;
    void OnDestroy() override;
    void OnFocusLost();

    /// Scramble the balances anew whenever the focus is lost, which is when a player would search the memory.
    bool enable_ReEncode = true;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
