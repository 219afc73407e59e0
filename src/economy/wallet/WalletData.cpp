/*
 * Looks up, changes and repairs the balances of all currencies. The three balance changes share
 * one path: Find resolves the key, the request is checked, Capped limits the result where it could
 * grow, and Store writes it and raises the matching event. The displayed value is a second number
 * with its own event; it follows at once when updateDisplay is set, or later through the display
 * methods.
 */
#include "economy/wallet/WalletData.h"

#include "economy/wallet/WalletManager.h"
#include "framework/core/Saturating.h"

namespace MySystem::GameCoreSys::GameFoundation::Wallet {

namespace {

// With a maxAmount of 100, a value of 130 becomes 100; with a maxAmount of 0 it stays 130. A
// currency that is not in the catalog has no cap either.
int64_t Capped(const WalletBalanceData& entry, int64_t value) {
    std::shared_ptr<CurrencyInfoAsset> info;
    const bool hasCap = WalletManager::TryFindCurrencyInfoAsset(entry, info) && info->maxAmount > 0;
    return hasCap ? std::min(value, info->maxAmount) : value;
}

}  // namespace

void WalletData::Describe(Type<WalletData>& type) {
    // The file holds the map twice. Where the two differ, the later one's entries are kept.
    type.Field("walletBalanceDatas", &WalletData::walletBalanceDatas)
        .Base<IData>()
        .Field("WalletBalanceDatas", &WalletData::walletBalanceDatas);
}

Ref<WalletData> WalletData::Instance() {
    return DataOf<WalletManager>();
}

WalletData::Entry WalletData::Find(const BalanceKey& currency) const {
    // A key with an id is looked up in the map. Without one, the entry that the key carries is
    // used directly, which lets methods here pass on an entry they have already found; a null
    // entry means not found.
    const Entry* found = currency.id ? walletBalanceDatas.Find(*currency.id) : &currency.entry;
    return found ? *found : nullptr;
}

bool WalletData::TryFindWalletBalanceData(const BalanceKey& currency, Entry& entry) const {
    entry = Find(currency);
    return entry != nullptr;
}

bool WalletData::TryFindWalletBalanceData(const std::function<bool(const WalletBalanceData&)>& test,
                                          Entry& entry) const {
    // An empty test function matches nothing instead of throwing, and null entries are never
    // handed to the test.
    const auto found = std::ranges::find_if(
        walletBalanceDatas, [&](const auto& pair) { return test && pair.second && test(*pair.second); });
    entry = found == walletBalanceDatas.end() ? nullptr : found->second;
    return entry != nullptr;
}

int64_t WalletData::GetBalance(const BalanceKey& currency) const {
    const Entry entry = Find(currency);
    return entry ? entry->balance.Value() : 0;
}

void WalletData::Store(ChangeWalletBalanceValueHandler& event, std::string_view source, const Entry& entry,
                       int64_t amount, int64_t newValue, bool updateDisplay) {
    // The balance is written before the event, so listeners that read the entry see the new value,
    // while displayBalance is still the old one.
    const int64_t oldValue = std::exchange(entry->balance, newValue);
    // The amount is the one requested, not the effect: with a balance of 90 and a cap of 100,
    // adding 30 reports 30, 90 and 100.
    event.Raise(source, *entry, amount, oldValue, newValue);
    if (updateDisplay) TryUpdateWalletBalanceDisplayValue(entry);
}

bool WalletData::TryIncreaseWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                               bool updateDisplay) {
    const Entry entry = Find(currency);
    if (!entry || amount < 0) return false;
    // The cap is applied only after the addition, so the sum itself must not overflow on the way
    // there.
    const int64_t sum = SaturatingSum(entry->balance, amount);
    Store(OnIncreaseWalletBalance, source, entry, amount, Capped(*entry, sum), updateDisplay);
    return true;
}

bool WalletData::TryDecreaseWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                               bool updateDisplay) {
    const Entry entry = Find(currency);
    // Nothing is taken in part: with a balance of 50, a request for 60 fails and changes nothing,
    // while one for 50 leaves 0. An amount of 0 is accepted and still raises the event.
    if (!entry || amount < 0 || entry->balance < amount) return false;
    Store(OnDecreaseWalletBalance, source, entry, amount, entry->balance - amount, updateDisplay);
    return true;
}

bool WalletData::TryChangeWalletBalanceValue(std::string_view source, const BalanceKey& currency, int64_t amount,
                                             bool updateDisplay) {
    const Entry entry = Find(currency);
    if (!entry || amount < 0) return false;
    // Here the amount is the target balance, so the event reports the target as it was before the
    // cap.
    Store(OnChangeWalletBalance, source, entry, amount, Capped(*entry, amount), updateDisplay);
    return true;
}

void WalletData::TryUpdateWalletBalanceDisplayValue(const BalanceKey& currency) {
    // An unknown currency reads as 0 here, but the call then stops for want of an entry, so no
    // event is raised.
    TryChangeWalletBalanceDisplayValue(currency, GetBalance(currency));
}

void WalletData::TryChangeWalletBalanceDisplayValue(const BalanceKey& currency, int64_t displayValue) {
    const Entry entry = Find(currency);
    if (!entry) return;
    entry->displayBalance = displayValue;
    // Raised even when the displayed value has not changed.
    OnUpdateDisplayWalletBalance.Raise(*entry, displayValue);
}

void WalletData::TryIncreaseWalletBalanceDisplayValue(const BalanceKey& currency, int64_t amount) {
    const Entry entry = Find(currency);
    if (!entry) return;
    // With a balance of 100 and 80 on display, adding 50 gives 130, which is cut to 100.
    TryChangeWalletBalanceDisplayValue(entry,
                                       std::min(SaturatingSum(entry->displayBalance, amount), GetBalance(entry)));
}

// Only builds the entry; putting it into the map is left to the caller.
WalletData::Entry WalletData::CreateWalletBalanceData(const CurrencyIdentity& currency, int64_t defaultValue) {
    Entry entry = std::make_shared<WalletBalanceData>();
    entry->currencyName = currency.Name();
    entry->currencyId = currency.Id();
    entry->balance = entry->displayBalance = defaultValue;
    entry->Initialize();
    return entry;
}

void WalletData::CheckWalletBalanceData(const CurrencyIdentity& currency, int64_t defaultValue) {
    // A reference into the map, so that assigning a new entry below stores it. An unknown id
    // starts out as null.
    Entry& entry = walletBalanceDatas[currency.Id()];
    if (!entry || !entry->IsInitialized()) {
        entry = CreateWalletBalanceData(currency, defaultValue);
        return;
    }
    // Only a damaged save is in debt.
    if (entry->balance < 0) entry->balance = 0;
    // Done after the correction above, so the final balance is what gets encoded.
    entry->Endcode();
    // Name and id are filled in only where they are blank; present values are kept.
    if (entry->currencyName.empty()) entry->currencyName = currency.Name();
    if (entry->currencyId == 0) entry->currencyId = currency.Id();
    // A display that still trailed is brought level here, without raising the event.
    entry->displayBalance = entry->balance;
}

void WalletData::EncodeWalletBalanceDatas() {
    for (const auto& [id, entry] : walletBalanceDatas) {
        if (entry) entry->Endcode();
    }
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Wallet
