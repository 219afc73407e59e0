#pragma once

#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "framework/core/Prelude.h"

namespace GamePlays::VeltrixFighter {
class GamePlayVeltrixFighterController;
}

namespace GameFlows::MainFlow::Ui::GamePlays::VeltrixFighter {

/// The level's progress, with a mark where each later stage wakes. It finds the level whenever it is enabled.
class UiLevelProgress : public Component {
public:
    static void Describe(Type<UiLevelProgress>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnProgressChange(float current, float previous);

    Ref<UiSlider> progressSlider;
    /// The template of a mark.
    Ref<UiSlider> levelStageSliderPrf;
    /// The marks made so far, which later levels use again.
    std::vector<Ref<UiSlider>> levelStageSliders;
    Ref<UiText> statusTMP;
    Ref<::GamePlays::VeltrixFighter::GamePlayVeltrixFighterController> veltrixFighterController;
};

}  // namespace GameFlows::MainFlow::Ui::GamePlays::VeltrixFighter
