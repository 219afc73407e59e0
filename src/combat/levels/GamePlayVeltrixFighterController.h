#pragma once

#include "combat/gameplay/AGamePlayController.h"

namespace MCharacterController {
class MPlayerController;
}

namespace GamePlays::VeltrixFighter {

class LevelController;

class GamePlayVeltrixFighterData : public AGamePlayData {
public:
    static Ref<GamePlayVeltrixFighterData> Instance();
};

/// The level game. It owns the hero, makes a level from its template and passes the life cycle on to it.
class GamePlayVeltrixFighterController
    : public AGamePlayController<GamePlayVeltrixFighterController, GamePlayVeltrixFighterData> {
public:
    static constexpr const char* key = "Test";

    static void Describe(Type<GamePlayVeltrixFighterController>& type);

    /// Sets the hero up, hidden until a level shows him.
    void Initialize() override;
    /// Gives every level a record, and sees to it that the level which comes next can be played.
    void CheckData() override;

    bool IsAvailableLevelIndex(int levelIndex) const override { return levelIndex >= 0 && levelIndex < totalLevel; }
    bool IsPlayableLevelIndex(int levelIndex) const override;
    /// The levels repeat in order. A virtual index of -1 means the highest reached.
    int GetCompletedLevelIndex(int levelIndex, int virtualLevelIndex) const override;

    /// A level that is made this way can be looked at, but not started.
    bool CreateLevel(int levelIndex) override;
    Task<bool> CreateLevelAsync(int levelIndex) override;
    void RemoveLevel() override;
    bool CanStartLevel() const override;
    void StartLevel() override { Forward(&IGamePlayBehaviour::StartLevel); }
    void PauseLevel() override { Forward(&IGamePlayBehaviour::PauseLevel); }
    void ResumeLevel() override { Forward(&IGamePlayBehaviour::ResumeLevel); }
    void BreakLevel() override { Forward(&IGamePlayBehaviour::BreakLevel); }
    void ReplayLevel() override { Forward(&IGamePlayBehaviour::ReplayLevel); }
    void ReviveLevel() override { Forward(&IGamePlayBehaviour::ReviveLevel); }

    Ref<MCharacterController::MPlayerController> playerController;
    Ref<LevelController> levelController;

private:
    void Forward(void (IGamePlayBehaviour::*step)());

    int totalLevel = 0;
    /// These two belong to `CreateLevel`.
    int currentLevelIndex = 0;
    Ref<LevelController> resourceLevelController;
    /// The instance that `CreateLevelAsync` made.
    Ref<SceneObject> assetAddressLevelObj;
};

}  // namespace GamePlays::VeltrixFighter
