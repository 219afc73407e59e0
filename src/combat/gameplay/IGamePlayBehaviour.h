#pragma once

#include "framework/core/Prelude.h"

namespace GamePlays {

/// The life cycle of a level, which runs from the main flow through the game mode and the level down to its map.
/// A step that is not overridden does nothing.
class IGamePlayBehaviour {
public:
    virtual ~IGamePlayBehaviour() = default;

    virtual bool CreateLevel(int levelIndex) = 0;
    virtual Task<bool> CreateLevelAsync(int levelIndex) = 0;
    virtual void RemoveLevel() {}
    virtual void StartLevel() {}
    virtual void PauseLevel() {}
    virtual void ResumeLevel() {}
    virtual void ReplayLevel() {}
    /// The player leaves a level that has not ended.
    virtual void BreakLevel() {}
    virtual void ReviveLevel() {}
    virtual void WinLevel() {}
    virtual void LoseLevel() {}
};

}  // namespace GamePlays
