#pragma once

#include "economy/foundation/Identities.h"
#include "framework/core/IInitializable.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

/// One currency's balance. It changes through `WalletData`, which applies the cap and tells the listeners.
class WalletBalanceData : public IInitializable, public ICurrencyIdentity {
public:
    static void Describe(Type<WalletBalanceData>& type) {
        type.Field("IsInitialized", &WalletBalanceData::isInitialized)
            .Field("CurrencyName", &WalletBalanceData::currencyName)
            .Field("Id", &WalletBalanceData::currencyId)
            .Field("Balance", &WalletBalanceData::balance)
            .Field("DisplayedBalance", &WalletBalanceData::displayBalance);
    }

    void Initialize() override { isInitialized = true; }
    const std::string& Name() const override { return currencyName; }
    int Id() const override { return currencyId; }
    void Endcode() { balance.ReEncode(); }

    std::string currencyName;
    int currencyId = 0;
    SafeLong balance;
    /// What the screen shows, which may trail the balance.
    int64_t displayBalance = 0;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
