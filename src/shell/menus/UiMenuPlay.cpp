#include "shell/menus/UiMenuPlay.h"

#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuPause.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuPlay::Describe(Type<UiMenuPlay>& type) {
    type.Base<AUiPanel>().Method("OnClick_PauseBt", &UiMenuPlay::OnClick_PauseBt);
}

void UiMenuPlay::OnClick_PauseBt() {
    if (MainFlowManager::IsLevelOver()) return;
    // Before the gate, so that the fight stands still behind an ad.
    if (GetUiManager()->IsFree()) MainFlowManager::Instance()->PauseLevel();
    SwitchThroughAdGate<UiMenuPause>(AdKey::Play_Pause);
}

}  // namespace GameFlows::MainFlow::Ui
