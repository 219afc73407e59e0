/*
 * Ties the wallet record to the currency catalog and to the application's focus. The record itself
 * lives in GameFoundationData; this manager reads and replaces it there. CheckData gives each
 * catalog currency its entry, which the test funds in Initialize rely on, because an increase is
 * refused without one.
 */
#include "economy/wallet/WalletManager.h"

#include "economy/foundation/GameFoundationData.h"
#include "framework/core/GameRoot.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

void WalletManager::Describe(Type<WalletManager>& type) {
    type.Field("enable_ReEncode", &WalletManager::enable_ReEncode);
}

bool WalletManager::TryFindCurrencyInfoAsset(const CurrencyKey& currency, std::shared_ptr<CurrencyInfoAsset>& info) {
    info = FindInCatalog<CurrencyInfoAsset>(CurrencyInfos(), currency);
    return info != nullptr;
}

std::shared_ptr<WalletData> WalletManager::ReferenceData() const {
    return GameFoundationData::Instance()->walletData;
}

void WalletManager::SetReferenceData(std::shared_ptr<WalletData> record) {
    GameFoundationData::Instance()->walletData = std::move(record);
}

void WalletManager::Initialize() {
    AIngredientDataManager::Initialize();
    // Subscribes only once the base class has set isInitialized.
    if (isInitialized) GameRoot::OnApplicationFocus_False().Add(this, &WalletManager::OnFocusLost);
    if (!GameRoot::EnableTestMode()) return;

    constexpr int64_t testFunds = 99999;
    for (const auto& info : CurrencyInfos()) {
        // Goes through the normal increase, so the cap holds: a currency with a maxAmount of 5000
        // ends at 5000.
        if (info) Data()->TryIncreaseWalletBalanceValue("TestMode", *info, testFunds, true);
    }
}

void WalletManager::CheckData() {
    AIngredientDataManager::CheckData();
    for (const auto& info : CurrencyInfos()) {
        // initAmount counts only for a new entry; an initialized one keeps its balance.
        if (info) Data()->CheckWalletBalanceData(*info, info->initAmount);
    }
}

void WalletManager::OnFocusLost() {
    if (isInitialized && enable_ReEncode && data) data->EncodeWalletBalanceDatas();
}

void WalletManager::Dispose() {
    // Otherwise the application-wide event would go on holding a handler of a destroyed manager.
    GameRoot::OnApplicationFocus_False().Remove(this);
}

void WalletManager::OnDestroy() {
    AIngredientDataManager::OnDestroy();
    Dispose();
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
