/*
 * Runs a game mode whose levels are built from numbered templates, either at once or
 * asynchronously. CheckData first brings the saved record into line with the number of levels, so
 * that the questions about playable levels rest on a list of the right length. Creating a level
 * stores its controller, later steps are forwarded to that controller, and RemoveLevel destroys
 * the level and clears the references. The mode also sets up the player and keeps it switched off
 * at the start.
 */
#include "combat/levels/GamePlayVeltrixFighterController.h"

#include "combat/levels/LevelController.h"
#include "combat/player/MPlayerController.h"
#include "engine/data/Reader.h"
#include "engine/scene/Templates.h"

namespace GamePlays::VeltrixFighter {

namespace {
constexpr std::string_view rPath_Level = "Game Plays/Veltrix Fighter/Levels/Level {0}";
constexpr std::string_view aPath_Level = "Game Plays/Veltrix Fighter/Levels/Level {0} Variant.prefab";
}  // namespace

Ref<GamePlayVeltrixFighterData> GamePlayVeltrixFighterData::Instance() {
    return DataOf<GamePlayVeltrixFighterController>();
}

void GamePlayVeltrixFighterController::Describe(Type<GamePlayVeltrixFighterController>& type) {
    type.Base<AGamePlayController>()
        .Field("playerController", &GamePlayVeltrixFighterController::playerController)
        .Field("totalLevel", &GamePlayVeltrixFighterController::totalLevel);
}

void GamePlayVeltrixFighterController::Initialize() {
    AGamePlayController::Initialize();
    if (!playerController) return;
    // The player is set up before both switches are turned off, so it ends up inactive and without
    // control.
    playerController->Initialized();
    playerController->ActiveObject(false);
    playerController->ActiveControl(false);
}

void GamePlayVeltrixFighterController::CheckData() {
    AGamePlayController::CheckData();
    if (std::ssize(data->levelRecorders) < totalLevel) {
        // Levels have been added since this record was saved.
        data->isCompletedLevels = false;
        // Growing the list keeps the old records and adds blank ones. With 10 records and a
        // `totalLevel` of 12, places 10 and 11 are new, and a `highestLevelIndex` of 10 then
        // unlocks the first of them below.
        data->levelRecorders.resize(totalLevel);
    }
    // This must come before the unlocking, where a `highestLevelIndex` of -1 would be taken as the
    // current level.
    for (SafeInt* index : {&data->highestLevelIndex, &data->highestVirtualLevelIndex}) {
        if (*index < 0) *index = 0;
    }
    data->UnlockLevel(0);
    data->UnlockLevel(data->highestLevelIndex);

    // Whoever has passed the last level has passed them all, unless the save is damaged; they now come round again.
    if (data->isCompletedLevels || data->highestLevelIndex >= totalLevel) {
        for (int level = 0; level < totalLevel; ++level) data->UnlockLevel(level);
    }
}

bool GamePlayVeltrixFighterController::IsPlayableLevelIndex(int levelIndex) const {
    SLevelRecorder recorder;
    // Blank records have the state `None`, which ranks below `Lock`, so they are not playable
    // either.
    return Data()->TryGetSLevelRecorder(levelIndex, recorder) && recorder.levelState > LevelRecorderState::Lock;
}

int GamePlayVeltrixFighterController::GetCompletedLevelIndex(int levelIndex, int virtualLevelIndex) const {
    if (IsAvailableLevelIndex(levelIndex)) return levelIndex;
    if (virtualLevelIndex == -1) virtualLevelIndex = Data()->highestVirtualLevelIndex;
    // The virtual number wraps round the templates: 23 with 10 levels gives 3. The test avoids a
    // remainder by zero when there are no levels.
    return totalLevel > 0 ? virtualLevelIndex % totalLevel : virtualLevelIndex;
}

bool GamePlayVeltrixFighterController::CreateLevel(int levelIndex) {
    progressPercent = 0;
    currentLevelIndex = levelIndex;
    const std::string path = fmt::format(rPath_Level, levelIndex);
    // Stays false when no template is found, since the block then returns before creating
    // anything.
    bool isCreated = false;
    Guarded([&] {
        resourceLevelController = HasTemplate(path) ? LoadTemplate(path).GetComponent<LevelController>() : nullptr;
        if (!resourceLevelController) return;
        levelController = Instantiate(*resourceLevelController, &Owner());
        isCreated = levelController->CreateLevel(levelIndex);
    });
    return isCreated;
}

Task<bool> GamePlayVeltrixFighterController::CreateLevelAsync(int levelIndex) {
    try {
        // Stored before the controller is looked up, so RemoveLevel can still destroy an object
        // that turns out to have none.
        assetAddressLevelObj = co_await InstantiateAsync(fmt::format(aPath_Level, levelIndex), Owner());
        levelController = assetAddressLevelObj->Require<LevelController>();
        co_return levelController->CreateLevel(levelIndex);
    } catch (const std::exception& error) {
        // A broken template is not a fault of the code: its text names the file and the place, and the home menu
        // tells the player.
        dynamic_cast<const ReadError*>(&error) ? Log::Error("{}", error.what()) : Log::Exception(error);
        co_return false;
    }
}

void GamePlayVeltrixFighterController::RemoveLevel() {
    AGamePlayController::RemoveLevel();
    // The level must hear of its removal while it still exists, so this comes before the
    // destruction.
    Forward(&IGamePlayBehaviour::RemoveLevel);
    if (assetAddressLevelObj) assetAddressLevelObj->Destroy();
    if (levelController) levelController->Owner().Destroy();
    assetAddressLevelObj = nullptr;
    // `resourceLevelController` refers to the template and not to the copy in the scene, so it is
    // only let go, not destroyed.
    levelController = resourceLevelController = nullptr;
}

bool GamePlayVeltrixFighterController::CanStartLevel() const {
    return levelController && levelController->IsInitialized() && assetAddressLevelObj &&
           assetAddressLevelObj->IsActiveSelf();
}

void GamePlayVeltrixFighterController::Forward(void (IGamePlayBehaviour::*step)()) {
    // Without a level the step does nothing. Otherwise the call is virtual and reaches the level's
    // own override.
    if (levelController) ((*levelController).*step)();
}

}  // namespace GamePlays::VeltrixFighter
