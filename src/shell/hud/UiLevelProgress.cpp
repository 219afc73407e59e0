/*
 * Shows the level's progress on one slider and places a mark on further sliders for its stages.
 * Enabling finds the level, reads its progress once and then follows its change event until
 * disabling. The marks are pooled: they are added when a level has more stages than before, and
 * hidden when it has fewer.
 */
#include "shell/hud/UiLevelProgress.h"

#include "combat/gameplay/GamePlayManager.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "combat/levels/LevelController.h"
#include "combat/levels/LevelStage.h"
#include "engine/scene/Templates.h"

namespace GameFlows::MainFlow::Ui::GamePlays::VeltrixFighter {

void UiLevelProgress::Describe(Type<UiLevelProgress>& type) {
    type.Field("progressSlider", &UiLevelProgress::progressSlider)
        .Field("levelStageSliderPrf", &UiLevelProgress::levelStageSliderPrf)
        .Field("levelStageSliders", &UiLevelProgress::levelStageSliders)
        .Field("statusTMP", &UiLevelProgress::statusTMP);
}

void UiLevelProgress::OnEnable() {
    const auto modes = ::GamePlays::GamePlayManager::Instance();
    // Also fills `veltrixFighterController`, through which OnDisable finds the event again.
    if (!modes || !modes->TryGetGamePlayController(veltrixFighterController)) return;
    const auto level = veltrixFighterController->levelController;
    if (!level) return;

    // Set by hand, since the event only tells of changes from here on.
    progressSlider->SetValue(veltrixFighterController->ProgressPercent());
    level->OnProgressChangeValueEvent().Add(this, &UiLevelProgress::OnProgressChange);

    const auto& stages = level->LevelStages();
    while (levelStageSliders.size() < stages.size())
        levelStageSliders.emplace_back(Instantiate(*levelStageSliderPrf, &Owner()));
    for (size_t i = 0; i < levelStageSliders.size(); ++i) {
        // The first stage gets no mark. With 3 stages and 5 marks, marks 1 and 2 are shown, and 0,
        // 3 and 4 are hidden.
        levelStageSliders[i]->Owner().SetActive(i > 0 && i < stages.size());
        if (i < stages.size()) levelStageSliders[i]->SetValue(stages[i]->activePercent);
    }
}

void UiLevelProgress::OnDisable() {
    // The controller or its level may be absent, as when OnEnable left early.
    if (!veltrixFighterController || !veltrixFighterController->levelController) return;
    veltrixFighterController->levelController->OnProgressChangeValueEvent().Remove(this);
}

void UiLevelProgress::OnProgressChange(float current, float) {
    progressSlider->SetValue(current);
}

}  // namespace GameFlows::MainFlow::Ui::GamePlays::VeltrixFighter
