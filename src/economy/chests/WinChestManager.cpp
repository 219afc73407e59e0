#include "economy/chests/WinChestManager.h"

#include <cmath>

#include "engine/math/Random.h"

namespace GameCores::WinChestSys {

namespace {

void Count(SafeInt& counter) {
    if (counter < INT32_MAX) counter = counter + 1;
}

}  // namespace

void WinChestManager::Describe(Type<WinChestManager>& type) {
    type.Field("rewardCurrency", &WinChestManager::rewardCurrency)
        .Field("chestAmounts", &WinChestManager::chestAmounts)
        .Field("rewardRateAC", &WinChestManager::rewardRateAC);
}

void WinChestManager::Setup(int levelIndex, int virtualLevelIndex) {
    Count(Data()->showCount);
    rewardInfos.clear();
    for (int i = 0; i < maxWinChest; ++i) rewardInfos.push_back(CreateChest(i, levelIndex, virtualLevelIndex));
}

ExchangeInfo WinChestManager::CreateChest(int chestIndex, int, int) const {
    return {rewardCurrency, chestAmounts.at(chestIndex)};
}

ExchangeInfo WinChestManager::GetChest(int chestIndex) const {
    if (rewardInfos.empty()) return {rewardCurrency, 0};
    return rewardInfos[std::clamp(chestIndex, 0, static_cast<int>(rewardInfos.size()) - 1)];
}

ExchangeInfo WinChestManager::OpenChest() {
    if (rewardInfos.empty()) return {rewardCurrency, 0};
    Count(Data()->openCount);
    const float rate = std::clamp(rewardRateAC.Evaluate(Random::Value()), 0.0f, 1.0f);
    const auto drawn = rewardInfos.begin() + std::lrint(rate * static_cast<float>(rewardInfos.size() - 1));
    const ExchangeInfo chest = *drawn;
    rewardInfos.erase(drawn);
    return chest;
}

}  // namespace GameCores::WinChestSys
