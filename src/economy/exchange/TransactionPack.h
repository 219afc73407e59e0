#pragma once

#include "economy/exchange/ExchangeInfo.h"

namespace MySystem::GameCoreSys::GameFoundation::Transaction {

/// The costs and the gains of one trade.
struct TransactionPack {
    void AddCostInfo(const ExchangeInfo& line) { AddLine(paymentInfos, line); }
    void AddRewardInfo(const ExchangeInfo& line) { AddLine(rewardInfos, line); }
    bool TryFindCostInfo(const auto& identity, ExchangeInfo& line) const {
        return TryFindLine(paymentInfos, identity, line);
    }
    bool TryFindRewardInfo(const auto& identity, ExchangeInfo& line) const {
        return TryFindLine(rewardInfos, identity, line);
    }
    void Reset() {
        paymentInfos.clear();
        rewardInfos.clear();
    }
    /// Also gives up the memory, which `Reset` keeps for the next use.
    void Dispose() {
        paymentInfos = ExchangeInfos();
        rewardInfos = ExchangeInfos();
    }

    std::string transactionName;
    ExchangeInfos paymentInfos, rewardInfos;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Transaction
