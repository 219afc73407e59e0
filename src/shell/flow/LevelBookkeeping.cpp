/*
 * Picks the level to build and books what happens to it. ChooseLevel runs before a level is
 * created and writes its indices into the mode's record, ChangeGamePlayType counts each later
 * change, and RecordWin moves the record on after a win. All three work on data owned elsewhere
 * and keep no state here.
 */
#include "shell/flow/LevelBookkeeping.h"

#include "engine/core/TypeName.h"
#include "framework/core/Saturating.h"

namespace GameFlows::MainFlow {

using namespace GamePlays;

namespace {

std::string TextOf(const IGamePlayController& mode) {
    return fmt::format("{} ({})", dynamic_cast<const Component&>(mode).Owner().Name(), TypeName(typeid(mode)));
}

LevelRecorderState StateAfter(GamePlayChangeType change) {
    switch (change) {
        case GamePlayChangeType::Win: return LevelRecorderState::Completed;
        case GamePlayChangeType::Skip: return LevelRecorderState::Skip;
        default: return LevelRecorderState::Unlock;
    }
}

}  // namespace

std::optional<int> ChooseLevel(Ref<IGamePlayController> mode, int levelIndex, int virtualLevelIndex) {
    if (!mode) {
        Log::Warning("gamePlayController == null");
        return std::nullopt;
    }

    const Ref<AGamePlayData> data = mode->GetData();
    if (data) {
        if (data->isCompletedLevels) {
            levelIndex = mode->GetCompletedLevelIndex(levelIndex, virtualLevelIndex);
        } else if (levelIndex == -1) {
            // An index of -1 asks for the furthest level: with a highest index of 7, -1 becomes 7,
            // while 3 stays 3.
            levelIndex = data->highestLevelIndex;
        }
        if (virtualLevelIndex == -1) virtualLevelIndex = data->highestVirtualLevelIndex;
        data->currentLevelIndex = levelIndex;
        data->currentVirtualLevelIndex = virtualLevelIndex;
    } else {
        levelIndex = virtualLevelIndex = 0;
    }

    if (!mode->IsAvailableLevelIndex(levelIndex)) {
        // Running out of levels marks the mode as completed, so later calls let the mode choose
        // the index from the start.
        if (data) data->isCompletedLevels = true;
        levelIndex = mode->GetCompletedLevelIndex(levelIndex, virtualLevelIndex);
        Log::Warning("!{0}.IsAvailableLevelIndex({1})", TextOf(*mode), levelIndex);
    }
    if (!mode->IsPlayableLevelIndex(levelIndex)) {
        Log::Warning("!{0}.IsPlayableLevelIndex({1})", TextOf(*mode), levelIndex);
        return std::nullopt;
    }
    return levelIndex;
}

void ChangeGamePlayType(GamePlayReporter& reporter, GamePlayChangeType change) {
    reporter.gameplayRecorder.ChangeGamePlayRecorder(change);
    if (!reporter.gamePlayController) return;
    reporter.progressPercent = reporter.gamePlayController->ProgressPercent();

    const Ref<AGamePlayData> data = reporter.gamePlayController->GetData();
    if (!data) return;
    data->gamePlayRecorder.ChangeGamePlayRecorder(change);

    SLevelRecorder level;
    if (!data->TryGetSLevelRecorder(reporter.currentLevelIndex, level)) return;
    // A lost replay maps to Unlock, and the maximum keeps Completed as long as the enum ranks it
    // higher.
    level.levelState = std::max(level.levelState, StateAfter(change));
    level.progressPercent = std::max<float>(level.progressPercent, reporter.progressPercent);
    level.sGameplayRecorder.ChangeGamePlayRecorder(change);
    // The level's record was edited as a local copy and must be written back.
    data->TrySetSLevelRecorder(reporter.currentLevelIndex, level);
}

void RecordWin(AGamePlayData& data) {
    // With current and highest both at 4, the highest becomes 5; replaying level 2 then gives
    // max(5, 3) and changes nothing.
    data.highestLevelIndex = std::max<int>(data.highestLevelIndex, NextCount(data.currentLevelIndex));
    data.highestVirtualLevelIndex =
        std::max<int>(data.highestVirtualLevelIndex, NextCount(data.currentVirtualLevelIndex));
    data.UnlockLevel(data.highestLevelIndex);
}

}  // namespace GameFlows::MainFlow
