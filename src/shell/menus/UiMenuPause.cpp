/*
 * Leads out of a paused level: back into it, into a replay of it, to the settings or home, in each
 * case by way of an ad gate. Resume and replay share one ad key and differ only in the
 * MainFlowManager step they hand over.
 */
#include "shell/menus/UiMenuPause.h"

#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuPlay.h"
#include "shell/menus/UiMenuSetting.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuPause::Describe(Type<UiMenuPause>& type) {
    type.Base<AUiPanel>()
        .Method("OnClick_ResumeBt", &UiMenuPause::OnClick_ResumeBt)
        .Method("OnClick_ReplayBt", &UiMenuPause::OnClick_ReplayBt)
        .Method("OnClick_SettingBt", &UiMenuPause::OnClick_SettingBt)
        .Method("OnClick_ExitBt", &UiMenuPause::OnClick_ExitBt);
}

void UiMenuPause::OnClick_ResumeBt() {
    SwitchThroughAdGate<UiMenuPlay>(AdKey::Pause_Resume, &MainFlowManager::ResumeLevel);
}

void UiMenuPause::OnClick_ReplayBt() {
    SwitchThroughAdGate<UiMenuPlay>(AdKey::Pause_Resume, &MainFlowManager::ReplayLevel);
}

void UiMenuPause::OnClick_SettingBt() {
    SwitchThroughAdGate<UiMenuSetting>(AdKey::Pause_Setting);
}

void UiMenuPause::OnClick_ExitBt() {
    // Resume and replay leave their level step to the gate; here the level is broken off first,
    // and only then is the way home asked for.
    MainFlowManager::Instance()->BreakLevel();
    GoHomeThroughAdGate(AdKey::Pause_Home);
}

}  // namespace GameFlows::MainFlow::Ui
