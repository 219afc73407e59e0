/*
 * Links the groups of one stage to its level. Initialized must come first: it puts the stage to
 * sleep and adds up the hit points of its groups. Once TryActiveStage has woken the stage, a group
 * that loses hit points calls UpdateStage, which recounts, wakes the groups now due and hands on
 * to the level, where the same happens among the stages.
 */
#include "combat/levels/LevelStage.h"

#include "combat/levels/LevelController.h"

namespace GamePlays::VeltrixFighter {

void LevelStage::Describe(Type<LevelStage>& type) {
    type.Field("levelStageType", &LevelStage::levelStageType)
        .Field("activePercent", &LevelStage::activePercent)
        .Field("activePercentClamp", &LevelStage::activePercentClamp)
        .Field("levelSubStages", &LevelStage::levelSubStages)
        .Field("stageIndex", &LevelStage::stageIndex);
}

void LevelStage::OnLoaded() {
    if (levelSubStages.empty()) levelSubStages = Owner().GetComponentsInChildren<LevelSubStage>(Inactive::Include);
}

void LevelStage::Initialized(LevelController& owner) {
    levelController = owner;
    isActiveStage = false;
    // A threshold outside the allowed range is pulled to its edge: with a range of 0 to 1, 1.2
    // becomes 1.
    activePercent = Clamp(activePercent, activePercentClamp.x, activePercentClamp.y);
    progress = {};
    for (const Ref<LevelSubStage>& group : levelSubStages) {
        group->Initialized(*this);
        progress.Include(group->Progress().enemiesHp, group->Progress().currentEnemiesHp);
    }
}

void LevelStage::Preview() {
    if (!levelSubStages.empty()) levelSubStages.front()->Preview();
}

void LevelStage::TryActiveStage(float levelPercent) {
    if (!isActiveStage && EnemyProgress::Reaches(levelPercent, activePercent)) ActiveStage();
}

void LevelStage::ActiveStage() {
    isActiveStage = true;
    for (const Ref<LevelSubStage>& group : levelSubStages) {
        if (group) group->TryActiveSubStage(progress.currentPercent);
    }
    if (!levelSubStages.empty() && levelSubStages.front()) levelSubStages.front()->ActiveSubStage();
}

void LevelStage::UpdateStage() {
    if (!isActiveStage) return;
    progress.BeginPass();
    for (const Ref<LevelSubStage>& group : levelSubStages) {
        if (!group) continue;
        group->TryActiveSubStage(progress.currentPercent);
        progress.Deduct(group->Progress().enemiesHp, group->Progress().currentEnemiesHp);
    }
    // The stage's own count has to be finished first, since the level reads it through Progress.
    levelController->UpdateStage();
}

void LevelStage::Clear() {
    for (const Ref<LevelSubStage>& group : levelSubStages) {
        if (group) group->Clear();
    }
}

}  // namespace GamePlays::VeltrixFighter
