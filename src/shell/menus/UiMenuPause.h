/*
 * Declares the menu of a paused level, where going back does the same as the resume button.
 */
#pragma once

#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

class UiMenuPause : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuPause>& type);

    void OnClick_ResumeBt();
    void OnClick_ReplayBt();
    void OnClick_SettingBt();
    void OnClick_ExitBt();
    void OnClick_BackBt() override { OnClick_ResumeBt(); }
};

}  // namespace GameFlows::MainFlow::Ui
