/*
 * Prepares the report of a level run and returns its pooled reward pack. Reset disposes of the old
 * run before it borrows a new pack.
 */
#include "combat/gameplay/GamePlayReporter.h"

#include "engine/core/ObjectPool.h"

namespace GamePlays {

using GameCoreSys::GameFoundation::RewardInfoPack;

void GamePlayReporter::Reset() {
    Dispose();
    levelReporterEndState = GamePlayReporterEndState::None;
    progressPercent = 0;
    gameplayRecorder = {};
    currentLevelIndex = highestLevelIndex = currentVirtualLevelIndex = highestVirtualLevelIndex = 0;
    // A factor of 1 leaves the reward unmultiplied.
    bonus = 1;
    rewardInfoPack = AppLocal<PlainPool<RewardInfoPack>>().Get();
    rewardInfoPack->Reset();
    rewardInfoPack->rewardName = "Win";
}

void GamePlayReporter::Dispose() {
    levelReporterState = GamePlayReporterState::None;
    gamePlayController = nullptr;
    // Null on the constructor's first call, when nothing has been borrowed yet.
    if (rewardInfoPack) AppLocal<PlainPool<RewardInfoPack>>().Release(std::move(rewardInfoPack));
}

}  // namespace GamePlays
