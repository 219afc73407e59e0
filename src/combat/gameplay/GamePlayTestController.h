#pragma once

#include "combat/gameplay/AGamePlayController.h"

namespace GamePlays::Test {

class GamePlayTestData : public AGamePlayData {
public:
    static Ref<GamePlayTestData> Instance();
};

/// The least that a game mode can be, to copy for a new one. It never builds a level. It has the level game's key, so
/// the two must not be in one scene.
class GamePlayTestController : public AGamePlayController<GamePlayTestController, GamePlayTestData> {
public:
    static constexpr const char* key = "Test";

    bool IsAvailableLevelIndex(int) const override { return true; }
    bool IsPlayableLevelIndex(int) const override { return true; }
    int GetCompletedLevelIndex(int, int) const override { return 0; }
};

inline Ref<GamePlayTestData> GamePlayTestData::Instance() {
    return DataOf<GamePlayTestController>();
}

}  // namespace GamePlays::Test
