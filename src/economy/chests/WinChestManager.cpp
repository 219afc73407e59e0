/*
 * Builds a fresh set of chests in Setup, then lets OpenChest take them out one by one by a
 * weighted draw.
 */
#include "economy/chests/WinChestManager.h"

#include <cmath>

#include "engine/math/Random.h"
#include "framework/core/Saturating.h"

namespace GameCores::WinChestSys {

void WinChestManager::Describe(Type<WinChestManager>& type) {
    type.Field("rewardCurrency", &WinChestManager::rewardCurrency)
        .Field("chestAmounts", &WinChestManager::chestAmounts)
        .Field("rewardRateAC", &WinChestManager::rewardRateAC);
}

void WinChestManager::Setup(int levelIndex, int virtualLevelIndex) {
    // Counts the set, not its chests: three chests offered together add 1.
    Data()->showCount = NextCount(Data()->showCount);
    // Chests left closed after an earlier level are dropped here.
    rewardInfos.clear();
    for (int i = 0; i < maxWinChest; ++i) rewardInfos.push_back(CreateChest(i, levelIndex, virtualLevelIndex));
}

ExchangeInfo WinChestManager::CreateChest(int chestIndex, int, int) const {
    return {rewardCurrency, chestAmounts[chestIndex >= 0 && chestIndex < maxWinChest ? chestIndex : 0]};
}

ExchangeInfo WinChestManager::GetChest(int chestIndex) const {
    if (rewardInfos.empty()) return {rewardCurrency, 0};
    return rewardInfos[std::clamp(chestIndex, 0, static_cast<int>(rewardInfos.size()) - 1)];
}

ExchangeInfo WinChestManager::OpenChest() {
    if (rewardInfos.empty()) return {rewardCurrency, 0};
    Data()->openCount = NextCount(Data()->openCount);
    // A curve can leave 0..1, and the place drawn would then fall outside the list.
    const float rate = std::clamp(rewardRateAC.Evaluate(Random::Value()), 0.0f, 1.0f);
    // With three chests a rate of 0.6 gives 0.6 * 2 = 1.2, rounded to place 1, the middle one.
    // With one chest left the place is 0 whatever the rate.
    const auto drawn = rewardInfos.begin() + std::lrint(rate * static_cast<float>(rewardInfos.size() - 1));
    // Copied before the erase, which invalidates the iterator.
    ExchangeInfo chest = *drawn;
    rewardInfos.erase(drawn);
    return chest;
}

}  // namespace GameCores::WinChestSys
