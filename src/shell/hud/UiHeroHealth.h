#pragma once

#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui::GamePlays {

/// The hero's hit points.
class UiHeroHealth : public Component {
public:
    static void Describe(Type<UiHeroHealth>& type);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    Ref<UiSlider> healthSlider;
    /// Lags behind a loss, to show its size.
    Ref<UiSlider> lostSlider;
    Ref<UiText> amountTMP;
    /// Shown below `lowShare` of the hit points.
    Ref<SceneObject> lowObj;
    float lowShare = 0.3f;
    /// Shares of the bar in a second.
    float catchUpSpeed = 0.25f;
};

}  // namespace GameFlows::MainFlow::Ui::GamePlays
