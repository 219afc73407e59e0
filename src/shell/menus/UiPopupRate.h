#pragma once

#include <functional>
#include <vector>

#include "services/remote/RemoteRules.h"
#include "shell/ui/AUiPanel.h"

namespace Engine {
class UiButton;
}

namespace GameFlows::MainFlow::Ui {

/// Asks for one to five stars after certain levels. Five lead to the store's review.
class UiPopupRate : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiPopupRate>& type);

    /// Whether it is due after the level that has just been won.
    static bool CanShow();
    static bool IsDueAfter(int virtualLevelIndex, const RemoteSys::Ui_PopupRate_ConditionalData& rule);

    void Initialized() override;
    /// The popup never closes itself: `action` runs when the player leaves it, and must switch away from it.
    void Setup(std::function<void()> action);

    void OnClick_StarBt(int index);
    void OnClick_RateBt();
    void OnClick_BackBt() override;

private:
    void OnFocus(bool hasFocus) override;
    Task<> TRate();
    void Thank();

    Ref<SceneObject> ratePanel, thankPanel, feedbackPanel;
    /// From one star to five.
    std::vector<Ref<UiButton>> starBts;
    Ref<SceneObject> highlight, highlight1;

    int currentRateIndex = -1;
    /// What to show when the player is back from the store.
    bool showThanksPanel = false, showFeedbackPanel = false;
    std::function<void()> RateAction;
};

}  // namespace GameFlows::MainFlow::Ui
