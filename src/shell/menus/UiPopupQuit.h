#pragma once

#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

/// Asks before the game ends. Opened for a level that failed to load, it says so in place of its usual note.
class UiPopupQuit : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiPopupQuit>& type);

    /// For the next opening only.
    void SetupLoadingFailed() { isLoadingFailed = true; }
    void UiUpdate() override;
    void Close(bool isSwitch, bool isBack) override;

    void OnClick_QuitBt();

private:
    /// What the popup says as a rule, and what it says instead when a level has failed to load.
    Ref<SceneObject> noteObj, loadingFailedObj;
    bool isLoadingFailed = false;
};

}  // namespace GameFlows::MainFlow::Ui
