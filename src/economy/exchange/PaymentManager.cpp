/*
 * Checks whether costs can be met and takes them from the wallet and the inventory. CanPurchases
 * sums the lines for each currency or item before comparing them with what is owned, and Purchase
 * runs that check only on request. Purchase then tries every line and raises OnPurchase with the
 * whole list, paid or not.
 */
#include "economy/exchange/PaymentManager.h"

#include "economy/foundation/GameFoundationManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Payment {

namespace {

bool IsOwned(const ExchangeInfo& line) {
    switch (line.exchangeType) {
        case ExchangeType::Currency: return WalletData::Instance()->GetBalance(line.currencyIdentity) >= line.amount;
        case ExchangeType::Item: return InventoryData::Instance()->GetQuantity(line.itemIdentity) >= line.amount;
    }
    return false;
}

}  // namespace

bool PaymentManager::CanPurchases(const ExchangeInfos& lines) {
    if (!GameFoundationManager::CheckStarted()) return false;
    // Two lines of 60 for one currency would each fit a balance of 100, but their total of 120
    // does not.
    ExchangeInfos totals;
    for (const ExchangeInfo& line : lines) {
        ExchangeInfo earlier;
        TryFindLine(totals, line, earlier);
        // Refuses before AddLine could cap the sum: with INT64_MAX - 10 already counted, a line of
        // 20 exceeds the remaining 10. A capped total would let a balance of INT64_MAX pass.
        if (line.amount < 0 || line.amount > INT64_MAX - earlier.amount) return false;
        AddLine(totals, line);
    }
    return std::ranges::all_of(totals, IsOwned);
}

bool PaymentManager::Purchase(std::string_view source, bool checkConditional, bool updateDisplay, ExchangeInfos lines) {
    if (!GameFoundationManager::CheckStarted() || (checkConditional && !CanPurchases(lines))) return false;
    const std::string change = fmt::format("Payment_{}", NamedSource(source));
    bool isPaid = true;
    for (const ExchangeInfo& line : lines) {
        if (line.exchangeType == ExchangeType::Currency) {
            // The &= still makes the call after an earlier failure, so one unpaid line does not
            // stop the later ones.
            isPaid &= WalletData::Instance()->TryDecreaseWalletBalanceValue(change, line.currencyIdentity, line.amount,
                                                                            updateDisplay);
        } else if (line.exchangeType == ExchangeType::Item) {
            isPaid &= InventoryData::Instance()->TryRemoveItem(change, line.itemIdentity, line.amount, updateDisplay);
        }
    }
    OnPurchase.Raise(NamedSource(source), lines);
    // After the check every line can be paid, so a line that was not is a fault of the wallet or the inventory.
    if (checkConditional && !isPaid) Log::Error("{}: a line that passed the check was not paid", change);
    return isPaid || !checkConditional;
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Payment
