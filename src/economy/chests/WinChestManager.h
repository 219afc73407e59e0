#pragma once

#include <array>

#include "economy/chests/WinChestData.h"
#include "economy/exchange/ExchangeInfo.h"
#include "economy/gamecore/AGameCoreController.h"

namespace GameCores::WinChestSys {

/// Prepares the chests that follow a win, and draws them one at a time. Whoever opens one grants what it holds.
/// With no chest left, a chest is a line of amount 0.
class WinChestManager : public GameCoreSys::AGameCoreController<WinChestManager, WinChestData> {
public:
    static constexpr const char* key = "WinChest";
    static constexpr int maxWinChest = 3;

    static void Describe(Type<WinChestManager>& type);

    /// Every level has chests.
    bool IsAvaliableFeature(int /*levelIndex*/, int /*virtualLevelIndex*/) const { return true; }
    void Setup(int levelIndex, int virtualLevelIndex);
    /// One of the closed chests, which go from the smallest to the largest. The index is clamped.
    ExchangeInfo GetChest(int chestIndex) const;
    ExchangeInfo OpenChest();
    /// An index that names no chest gives the smallest.
    ExchangeInfo CreateChest(int chestIndex, int levelIndex, int virtualLevelIndex) const;

private:
    CurrencyIdentity rewardCurrency;
    /// The same after every level.
    std::array<int64_t, maxWinChest> chestAmounts{50, 100, 300};
    /// From a uniform draw to a place among the closed chests, both 0..1. A low curve favours the small chests.
    Curve rewardRateAC;

    /// The closed chests. They are not saved.
    ExchangeInfos rewardInfos;
};

}  // namespace GameCores::WinChestSys
