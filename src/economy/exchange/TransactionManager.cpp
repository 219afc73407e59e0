/*
 * Swaps costs for gains: every refusal comes before the first change, and then the payment, the
 * reward and the trade event follow in that order.
 */
#include "economy/exchange/TransactionManager.h"

#include "economy/exchange/PaymentManager.h"
#include "economy/exchange/RewardManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Transaction {

bool TransactionManager::Trading(std::string_view source, TransactionPack pack, bool updateDisplay) {
    if (!PaymentManager::CanPurchases(pack.paymentInfos) || !RewardManager::CanReward(pack.rewardInfos)) return false;
    // CanReward accepts everything, so this line is what stops a gain of -50 from reaching Reward
    // as an increase.
    if (std::ranges::any_of(pack.rewardInfos, [](const ExchangeInfo& line) { return line.amount < 0; })) return false;

    // A source "Shop" gives "Trading_Shop", which Purchase reports to the wallet as
    // "Payment_Trading_Shop", while OnTraded gets plain "Shop".
    const std::string trade = fmt::format("Trading_{}", NamedSource(source));
    // CanPurchases has already passed above, so the check is not repeated.
    PaymentManager::Instance()->Purchase(trade, false, updateDisplay, pack.paymentInfos);
    RewardManager::Instance()->Reward(trade, updateDisplay, pack.rewardInfos);
    OnTraded.Raise(NamedSource(source), pack.paymentInfos, pack.rewardInfos);
    return true;
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Transaction
