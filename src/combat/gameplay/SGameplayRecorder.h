#pragma once

#include "framework/core/Prelude.h"

namespace GamePlays {

enum class GamePlayChangeType { None, Create, Remove, Start, Pause, Resume, Break, Replay, Revive, Skip, Win, Lose };

/// How often each step of the life cycle has happened.
struct SGameplayRecorder {
    static void Describe(Type<SGameplayRecorder>& type);

    /// Counts one more; `None` sets all the counts to 0.
    SGameplayRecorder ChangeGamePlayRecorder(GamePlayChangeType change);

    int createCount = 0, removeCount = 0, startCount = 0, pauseCount = 0, resumeCount = 0, replayCount = 0;
    int breakCount = 0, reviveCount = 0, skipCount = 0, winCount = 0, loseCount = 0;
};

/// A rank: a higher one is further along.
enum class LevelRecorderState { None, Lock, Unlock, Skip, Completed };

struct SLevelRecorder {
    static void Describe(Type<SLevelRecorder>& type);

    LevelRecorderState levelState = LevelRecorderState::None;
    /// The best so far, 0..1.
    float progressPercent = 0;
    SGameplayRecorder sGameplayRecorder;
};

}  // namespace GamePlays
