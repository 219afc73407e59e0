#pragma once

#include <vector>

#include "combat/gameplay/SGameplayRecorder.h"
#include "framework/data/IData.h"
#include "framework/safevalue/SafeValue.h"

namespace GamePlays {

/// The saved progress in one game mode. A level index says which template is played; a virtual index is the number
/// that the player sees, which goes on counting when the templates start over.
class AGamePlayData : public IData {
public:
    static void Describe(Type<AGamePlayData>& type);

    void Initialize() override;

    // In these three, -1 means the current level, and an index outside the list changes nothing.
    bool TryGetSLevelRecorder(int levelIndex, SLevelRecorder& recorder) const;
    bool TrySetSLevelRecorder(int levelIndex, const SLevelRecorder& recorder);
    /// Never lowers a state.
    void UnlockLevel(int levelIndex);

    SafeInt currentLevelIndex, highestLevelIndex;
    SafeInt currentVirtualLevelIndex, highestVirtualLevelIndex;
    SafeBool isNewGamePlay;
    /// The last level has been won, so the mode's own rule chooses the levels from now on.
    SafeBool isCompletedLevels;
    SGameplayRecorder gamePlayRecorder;
    /// By level index.
    std::vector<SLevelRecorder> levelRecorders;

private:
    std::optional<size_t> PlaceOf(int levelIndex) const;
};

}  // namespace GamePlays
