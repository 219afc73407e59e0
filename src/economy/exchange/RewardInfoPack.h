#pragma once

#include "economy/exchange/ExchangeInfo.h"

namespace MySystem::GameCoreSys::GameFoundation::Reward {

/// A named list of gains, with one line for each currency or item.
struct RewardInfoPack {
    void AddRewardInfo(const ExchangeInfo& line) { AddLine(rewardInfos, line); }
    bool TryFindRewardInfo(const auto& identity, ExchangeInfo& line) const {
        return TryFindLine(rewardInfos, identity, line);
    }
    void Reset() { rewardInfos.clear(); }
    /// Also gives up the memory, which `Reset` keeps for the next use.
    void Dispose() { rewardInfos = ExchangeInfos(); }

    std::string rewardName;
    ExchangeInfos rewardInfos;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Reward
