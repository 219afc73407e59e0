#pragma once

#include "shell/app/GameManager.h"
#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

class UiPopupQuit : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiPopupQuit>& type) {
        type.Base<AUiPanel>().Method("OnClick_QuitBt", &UiPopupQuit::OnClick_QuitBt);
    }

    void OnClick_QuitBt() { GameManager::QuitGame(); }
};

}  // namespace GameFlows::MainFlow::Ui
