#pragma once

#include <memory>
#include <vector>

#include "combat/levels/LevelMap.h"
#include "combat/levels/LevelStage.h"

namespace MCharacterController {
class MPlayerController;
}

namespace GamePlays::VeltrixFighter {

struct LevelMapAsset;

/// The root of a level's template. All its enemies are there from the start, hidden until the progress wakes their
/// stage. The level is won when no hit points are left among them, and lost when the hero dies.
class LevelController : public Component, public IGamePlayBehaviour {
public:
    static void Describe(Type<LevelController>& type);
    /// A level that lists no stages has those among its descendants.
    void OnLoaded();

    /// Builds the map, puts the hero in his place and shows the first enemies. Throws for a level that cannot be won.
    bool CreateLevel(int levelIndex) override;
    Task<bool> CreateLevelAsync(int levelIndex) override;
    void RemoveLevel() override;
    void StartLevel() override;
    void PauseLevel() override;
    void ResumeLevel() override;
    void ReplayLevel() override;
    void BreakLevel() override { levelMap->BreakLevel(); }
    void ReviveLevel() override;
    void WinLevel() override;
    void LoseLevel() override;

    /// Hands the hero the skills of the four slots.
    void SetupPlayerSkills();
    void Preview();
    /// Recomputes the progress and wakes the stages that it has reached.
    void UpdateStage();
    void UpdateProgressPercent();

    bool IsInitialized() const { return isInitialized; }
    const EnemyProgress& Progress() const { return progress; }
    const std::vector<Ref<LevelStage>>& LevelStages() const { return levelStages; }
    /// Passes the progress, and then what it was before.
    Event<float, float>& OnProgressChangeValueEvent() { return onProgressChangeValueEvent; }

    // Each switches its object on or off as its flag says.
    void Editor_overridePlayerSpawner();
    void Editor_overridePreviewCM();

private:
    void OnDestroy() override;

    void SetupStages();
    void SetupPlayer();
    void TurnPlayerBack();
    void SetPlayerControl(bool active);

    std::shared_ptr<const LevelMapAsset> levelMapAsset;
    std::vector<Ref<LevelStage>> levelStages;
    /// The level's own spawn point and preview camera take the place of the map's.
    bool overridePlayerSpawner = true, overridePreviewCM = true;
    Ref<SceneObject> playerSpawnerTrans;
    Ref<VirtualCamera> previewCM;
    /// Degrees by which the hero is turned until the level starts, so that the preview shows his face.
    float previewTurn = 0;
    Event<float, float> onProgressChangeValueEvent;

    bool isInitialized = false;
    EnemyProgress progress;
    Ref<LevelMap> levelMap;
    Ref<MCharacterController::MPlayerController> playerController;
    bool wasRemoveNavMesh = false;
};

}  // namespace GamePlays::VeltrixFighter
