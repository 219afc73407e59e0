/*
 * Wakes a group of enemies and watches their hit points. Initialized hides and counts them,
 * Preview can show them without control, and ActiveSubStage gives them control and starts
 * listening to them. From then on a change of hit points recounts the group and is passed to the
 * stage. Clear ends the listening.
 */
#include "combat/levels/LevelSubStage.h"

#include "combat/ai/MAIController.h"
#include "combat/levels/LevelStage.h"

namespace GamePlays::VeltrixFighter {

using MCharacterController::MAIController;

void LevelSubStage::Describe(Type<LevelSubStage>& type) {
    type.Field("activePercent", &LevelSubStage::activePercent)
        .Field("activePercentClamp", &LevelSubStage::activePercentClamp)
        .Field("mAIControllers", &LevelSubStage::mAIControllers);
}

void LevelSubStage::OnLoaded() {
    if (mAIControllers.empty()) mAIControllers = Owner().GetComponentsInChildren<MAIController>(Inactive::Include);
}

void LevelSubStage::Initialized(LevelStage& owner) {
    levelStage = owner;
    isActive = false;
    activePercent = Clamp(activePercent, activePercentClamp.x, activePercentClamp.y);
    progress = {};
    for (const Ref<MAIController>& enemy : mAIControllers) {
        if (!enemy) continue;
        // The reset comes before the count below, so that the totals are taken from the enemy as
        // it will be fought.
        enemy->ResetCharacter();
        enemy->ActiveObject(false);
        enemy->ActiveControl(false);
        progress.Include(enemy->MaxHp(), enemy->CurrentHp());
    }
}

// Leaves isActive alone, so a group that has been shown can still wake later.
void LevelSubStage::Preview() {
    for (const Ref<MAIController>& enemy : mAIControllers) {
        if (!enemy) continue;
        enemy->ActiveObject(true);
        enemy->ActiveControl(false);
    }
}

void LevelSubStage::TryActiveSubStage(float stagePercent) {
    if (!isActive && EnemyProgress::Reaches(stagePercent, activePercent)) ActiveSubStage();
}

void LevelSubStage::ActiveSubStage() {
    isActive = true;
    for (const Ref<MAIController>& enemy : mAIControllers) {
        if (!enemy) continue;
        enemy->ActiveObject(true);
        enemy->ActiveControl(true);
        enemy->OnChangeHpEvent.Add(this, &LevelSubStage::OnChangeHpEvent);
    }
}

// The value passed in is not used: the whole group is counted afresh from its enemies, so there is
// no running sum that could drift when several are hurt.
void LevelSubStage::OnChangeHpEvent(float) {
    if (!isActive) return;
    progress.BeginPass();
    for (const Ref<MAIController>& enemy : mAIControllers) {
        if (enemy) progress.Deduct(enemy->MaxHp(), enemy->CurrentHp());
    }
    levelStage->UpdateStage();
}

void LevelSubStage::Clear() {
    for (const Ref<MAIController>& enemy : mAIControllers) {
        if (!enemy) continue;
        enemy->Clear();
        enemy->OnChangeHpEvent.Remove(this);
    }
}

}  // namespace GamePlays::VeltrixFighter
