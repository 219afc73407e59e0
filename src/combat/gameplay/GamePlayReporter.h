#pragma once

#include <memory>

#include "combat/gameplay/IGamePlayController.h"
#include "economy/exchange/RewardInfoPack.h"

namespace GamePlays {

enum class GamePlayReporterState { None, Ready, Playing, Pausing, Ending, Ended };
enum class GamePlayReporterEndState { None, Win, Lose };

/// How one run of a level has gone. The main flow fills it; the menus and the ad gate read it.
class GamePlayReporter : public Object {
public:
    GamePlayReporter() { Reset(); }

    void Reset();
    /// Gives the reward pack back to its pool.
    void Dispose();

    /// From the win or the loss until a revive or the next level.
    bool IsOver() const {
        return levelReporterState == GamePlayReporterState::Ending ||
               levelReporterState == GamePlayReporterState::Ended;
    }

    Ref<IGamePlayController> gamePlayController;
    GamePlayReporterState levelReporterState = GamePlayReporterState::None;
    GamePlayReporterEndState levelReporterEndState = GamePlayReporterEndState::None;
    SafeFloat progressPercent;
    SGameplayRecorder gameplayRecorder;
    /// As the mode's record had them when the level was created.
    SafeInt currentLevelIndex, highestLevelIndex, currentVirtualLevelIndex, highestVirtualLevelIndex;
    /// What watching an ad multiplies the reward by.
    SafeInt bonus;
    std::unique_ptr<GameCoreSys::GameFoundation::RewardInfoPack> rewardInfoPack;
};

}  // namespace GamePlays
