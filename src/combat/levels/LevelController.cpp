/*
 * Runs one level from building to removal. CreateLevel instantiates the map, loads its navigation
 * data and light, adds up the enemies' hit points and poses the hero; StartLevel needs all that,
 * then wakes the stages already due and hands over control. From there a change in an enemy's hit
 * points climbs through its group and stage to UpdateStage, which recounts the progress, wakes
 * further stages and, at 1, calls WinLevel. The hero's death leads to LoseLevel through his event.
 * The hero comes from the game controller, so RemoveLevel hides him and lets go of him.
 */
#include "combat/levels/LevelController.h"

#include "combat/abilities/MReviveAbility.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "combat/levels/LevelMapAsset.h"
#include "combat/player/MPlayerController.h"
#include "economy/skills/SkillManager.h"
#include "engine/async/Tween.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Templates.h"

namespace GamePlays::VeltrixFighter {

void LevelController::Describe(Type<LevelController>& type) {
    type.Field("levelMapAsset", &LevelController::levelMapAsset)
        .Field("levelStages", &LevelController::levelStages)
        .Field("overridePlayerSpawner", &LevelController::overridePlayerSpawner)
        .Field("playerSpawnerTrans", &LevelController::playerSpawnerTrans)
        .Field("overridePreviewCM", &LevelController::overridePreviewCM)
        .Field("previewCM", &LevelController::previewCM)
        .Field("previewTurn", &LevelController::previewTurn)
        .Field("onProgressChangeValueEvent", &LevelController::onProgressChangeValueEvent);
}

void LevelController::OnLoaded() {
    // Inactive objects are searched too. The order of the list matters later: its first stage is
    // the one previewed, and UpdateStage counts in list order.
    if (levelStages.empty()) levelStages = Owner().GetComponentsInChildren<LevelStage>(Inactive::Include);
}

bool LevelController::CreateLevel(int) {
    if (!levelMapAsset || !levelMapAsset->levelMapPrefab || !levelMapAsset->navMeshData) return false;
    levelMap = Instantiate(*levelMapAsset->levelMapPrefab, &Owner());
    const bool hasMap = levelMap->CreateLevel(-1);
    Editor_overridePreviewCM();
    if (!hasMap) return false;

    NavMesh::AddData(*levelMapAsset->navMeshData, levelMap->Owner());
    wasRemoveNavMesh = false;
    levelMapAsset->ApplyLighting();

    SetupStages();
    SetupPlayer();
    // Has to follow SetupStages, which hides the enemies; the other way round nobody would be
    // seen.
    Preview();
    UpdateProgressPercent();
    // Until this is set UpdateStage returns at once, so a level that fails while it is being built
    // neither wakes enemies nor wins.
    isInitialized = true;
    return true;
}

void LevelController::SetupStages() {
    progress = {};
    for (const Ref<LevelStage>& stage : levelStages) {
        // The stage adds up its own groups here, so its totals are ready for the next line.
        stage->Initialized(*this);
        progress.Include(stage->Progress().enemiesHp, stage->Progress().currentEnemiesHp);
    }
    if (progress.enemiesHp <= 0) throw EngineError("{} cannot be won: its enemies have no hit points", Owner().Path());
}

void LevelController::SetupPlayer() {
    playerController = GamePlayVeltrixFighterController::Instance()->playerController;
    // A level can be built without a hero; the later steps check for him again.
    if (!playerController) return;
    const Ref<SceneObject> spawn =
        overridePlayerSpawner && playerSpawnerTrans ? playerSpawnerTrans : levelMap->PlayerSpawnTrans();
    playerController->ResetCharacter();
    playerController->ResetPositionAndRotation(spawn->Position(), spawn->Rotation());
    playerController->ActiveObject(true);
    playerController->ActiveControl(false);
    playerController->OnDeadEvent.Add(this, &LevelController::LoseLevel);
    // Only his body turns: his own camera keeps looking the way that he will start.
    playerController->Motor().SetRotation(spawn->Rotation() * AngleAxis(previewTurn, Axis::up));
}

// Undoes the preview turn. The tween runs from 0 to -previewTurn and is applied to the pose that
// the body had when it began: a hero spawned at 90 degrees with a previewTurn of 180 stands at 270
// and ends at 90.
void LevelController::TurnPlayerBack() {
    if (!playerController || previewTurn == 0) return;
    TweenValue(*this, 0, -previewTurn, {.duration = 0.2f},
               [this, posed = playerController->Motor().Rotation()](float turn) {
                   playerController->Motor().SetRotation(posed * AngleAxis(turn, Axis::up));
               });
}

// Builds nothing: it lets one frame pass and reports success. The building is done in CreateLevel.
Task<bool> LevelController::CreateLevelAsync(int) {
    co_await NextFrame();
    co_return true;
}

void LevelController::RemoveLevel() {
    if (levelMap) levelMap->RemoveLevel();
    if (playerController) {
        // The hero outlives the level, so his event must not go on calling it.
        playerController->OnDeadEvent.Remove(this);
        playerController->ActiveObject(false);
        playerController->ActiveControl(false);
    }
    NavMesh::RemoveAllData();
    wasRemoveNavMesh = true;
    Lighting::Current().skybox = nullptr;
}

// RemoveAllData does not tell one level's data from another's. Once RemoveLevel has run, the flag
// keeps this later call from clearing what a following level may have loaded.
void LevelController::OnDestroy() {
    if (!wasRemoveNavMesh) NavMesh::RemoveAllData();
}

void LevelController::StartLevel() {
    levelMap->StartLevel();
    if (previewCM) previewCM->Owner().SetActive(false);
    // UpdateStage reads the progress as it stands before the fight, so this wakes the stages with
    // a threshold of 0.
    UpdateStage();
    SetupPlayerSkills();
    SetPlayerControl(true);
    TurnPlayerBack();
}

void LevelController::PauseLevel() {
    levelMap->PauseLevel();
    SetPlayerControl(false);
}

void LevelController::ResumeLevel() {
    levelMap->ResumeLevel();
    SetPlayerControl(true);
}

void LevelController::ReplayLevel() {
    levelMap->ReplayLevel();
    SetPlayerControl(true);
}

void LevelController::ReviveLevel() {
    levelMap->ReviveLevel();
    Ref<MCharacterController::MReviveAbility> revive;
    if (playerController && playerController->TryGetAbilities(revive)) revive->SetCustomActive(true);
    // The last enemy may have fallen after the hero, when the win no longer counted.
    UpdateStage();
}

void LevelController::WinLevel() {
    levelMap->WinLevel();
    GamePlayVeltrixFighterController::Instance()->WinLevel();
}

void LevelController::LoseLevel() {
    levelMap->LoseLevel();
    GamePlayVeltrixFighterController::Instance()->LoseLevel();
}

void LevelController::SetPlayerControl(bool active) {
    if (playerController) playerController->ActiveControl(active);
}

// Writes each slot, even one without a skill, because the hero outlives the level and could
// otherwise keep what an earlier one gave him.
void LevelController::SetupPlayerSkills() {
    if (!playerController) return;
    using GameCores::SkillSys::SkillManager;
    for (int slot = 0; slot < SkillManager::skillSlotCount; ++slot) {
        const auto info = SkillManager::SkillInfoInSlot(slot);
        playerController->SetCharacterSkill(slot, info ? info->skillType : "");
    }
}

void LevelController::Preview() {
    if (!levelStages.empty()) levelStages.front()->Preview();
}

void LevelController::UpdateStage() {
    if (!isInitialized) return;
    // Kept before the pass begins, since the pass recounts in the same object.
    const float last = progress.currentPercent;
    progress.BeginPass();
    for (const Ref<LevelStage>& stage : levelStages) {
        if (!stage) continue;
        // Comes before the stage's own deduction, so a stage is measured by the losses of those
        // listed before it. With stages of 100 and 300 hit points the second sees at most 0.25,
        // and a threshold of 0.5 would never wake it.
        stage->TryActiveStage(progress.currentPercent);
        progress.Deduct(stage->Progress().enemiesHp, stage->Progress().currentEnemiesHp);
    }
    UpdateProgressPercent();
    if (progress.currentPercent != last) onProgressChangeValueEvent.Raise(progress.currentPercent, last);
    // Comes last, so listeners have heard of the final step before the win is announced.
    if (progress.currentPercent >= 1) WinLevel();
}

void LevelController::UpdateProgressPercent() {
    GamePlayVeltrixFighterController::Instance()->SetProgressPercent(progress.currentPercent);
}

void LevelController::Editor_overridePlayerSpawner() {
    if (playerSpawnerTrans) playerSpawnerTrans->SetActive(overridePlayerSpawner);
}

void LevelController::Editor_overridePreviewCM() {
    if (previewCM) previewCM->Owner().SetActive(overridePreviewCM);
}

}  // namespace GamePlays::VeltrixFighter
