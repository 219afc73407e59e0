/*
 * Grants each line to the wallet or the inventory, then raises OnRewarded with the full list. The
 * results of single grants are not looked at, so once the start check has passed the call returns
 * true even if a line was turned down. The sign of an amount is not tested here; Trading refuses
 * negative gains before it calls Reward.
 */
#include "economy/exchange/RewardManager.h"

#include "economy/foundation/GameFoundationManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Reward {

bool RewardManager::Reward(std::string_view source, bool updateDisplay, ExchangeInfos lines) {
    if (!GameFoundationManager::CheckStarted()) return false;
    const std::string change = fmt::format("Reward_{}", NamedSource(source));
    for (const ExchangeInfo& line : lines) {
        if (line.exchangeType == ExchangeType::Currency) {
            WalletData::Instance()->TryIncreaseWalletBalanceValue(change, line.currencyIdentity, line.amount,
                                                                  updateDisplay);
        } else if (line.exchangeType == ExchangeType::Item) {
            InventoryData::Instance()->TryAddItem(change, line.itemIdentity, line.amount, updateDisplay);
        }
    }
    OnRewarded.Raise(NamedSource(source), lines);
    return true;
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Reward
