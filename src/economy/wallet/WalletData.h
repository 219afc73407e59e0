#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/wallet/WalletBalanceData.h"
#include "framework/data/IData.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

/// Picks a balance: the entry itself, or its currency in any form. A name is hashed as it stands, so that even the
/// empty one picks the entry of its hash.
struct BalanceKey {
    BalanceKey(std::shared_ptr<WalletBalanceData> entry) : entry(std::move(entry)) {}
    BalanceKey(std::string_view name) : id(NameHash(name)) {}
    BalanceKey(const std::string& name) : BalanceKey(std::string_view(name)) {}
    /// A null pointer names nothing.
    BalanceKey(const char* name) {
        if (name) id = NameHash(name);
    }
    template <class Currency>
        requires std::convertible_to<const Currency&, CurrencyKey> &&
                 (!std::convertible_to<const Currency&, std::string_view>)
    BalanceKey(const Currency& currency) : id(CurrencyKey(currency).Id()) {}

    std::shared_ptr<WalletBalanceData> entry;
    std::optional<int> id;
};

/// One balance for each currency. A change is refused for a currency without an entry, and for a negative amount.
/// `source` says where it comes from; `updateDisplay` brings the displayed value up to the new balance.
class WalletData : public IData {
public:
    using Entry = std::shared_ptr<WalletBalanceData>;
    /// The source, the entry, the amount that was asked for, the old balance and the new one.
    using ChangeWalletBalanceValueHandler = Event<std::string_view, WalletBalanceData&, int64_t, int64_t, int64_t>;
    using ChangeWalletBalanceDisplayValueHandler = Event<WalletBalanceData&, int64_t>;

    static void Describe(Type<WalletData>& type);
    static Ref<WalletData> Instance();

    bool TryFindWalletBalanceData(const BalanceKey& currency, Entry& entry) const;
    bool TryFindWalletBalanceData(const std::function<bool(const WalletBalanceData&)>& test, Entry& entry) const;
    /// 0 for a currency without an entry.
    int64_t GetBalance(const BalanceKey& currency) const;

    bool TryIncreaseWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                       bool updateDisplay);
    /// Also refused when the balance is less than the amount.
    bool TryDecreaseWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                       bool updateDisplay);
    /// Sets the balance.
    bool TryChangeWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                     bool updateDisplay);

    void TryUpdateWalletBalanceDisplayValue(const BalanceKey& currency);
    void TryChangeWalletBalanceDisplayValue(const BalanceKey& currency, int64_t displayValue);
    /// Stops at the balance.
    void TryIncreaseWalletBalanceDisplayValue(const BalanceKey& currency, int64_t amount);

    static Entry CreateWalletBalanceData(const CurrencyIdentity& currency, int64_t defaultValue);
    /// Gives the currency an entry of the default value unless it has a sound one, whose balance is kept and shown.
    void CheckWalletBalanceData(const CurrencyIdentity& currency, int64_t defaultValue);
    /// Scrambles every balance under a new key.
    void EncodeWalletBalanceDatas();

    OrderedMap<int, Entry> walletBalanceDatas;
    ChangeWalletBalanceValueHandler OnIncreaseWalletBalance, OnDecreaseWalletBalance, OnChangeWalletBalance;
    ChangeWalletBalanceDisplayValueHandler OnUpdateDisplayWalletBalance;

private:
    Entry Find(const BalanceKey& currency) const;
    void Store(ChangeWalletBalanceValueHandler& event, std::string_view source, const Entry& entry, int64_t amount,
               int64_t newValue, bool updateDisplay);
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
