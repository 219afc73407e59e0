#pragma once

// What the main flow writes into a mode's record and a level's report.

#include <optional>

#include "combat/gameplay/GamePlayReporter.h"

namespace GameFlows::MainFlow {

/// The index of the level to create, after noting it in the mode's record as the current one. Nothing, with a warning,
/// when there is no mode or that level cannot be played.
std::optional<int> ChooseLevel(Ref<GamePlays::IGamePlayController> mode, int levelIndex, int virtualLevelIndex);

/// Counts the change in the report, in the mode's record and in the level's, whose state and progress only ever rise.
void ChangeGamePlayType(GamePlays::GamePlayReporter& reporter, GamePlays::GamePlayChangeType change);

/// Moves the highest indices past the current level, and unlocks the next one.
void RecordWin(GamePlays::AGamePlayData& data);

}  // namespace GameFlows::MainFlow
