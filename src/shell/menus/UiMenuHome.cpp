/*
 * Handles the home menu's buttons, most of which lead to another panel through the ad gate. Play
 * depends on the state of the level, and the hero screen is prepared before the switch.
 */
#include "shell/menus/UiMenuHome.h"

#include "shell/hero/UiMenuHero.h"
#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuPlay.h"
#include "shell/menus/UiMenuSetting.h"
#include "shell/menus/UiPopupQuit.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuHome::Describe(Type<UiMenuHome>& type) {
    type.Base<AUiPanel>()
        .Method("OnClick_PlayBt", &UiMenuHome::OnClick_PlayBt)
        .Method("OnClick_SettingBt", &UiMenuHome::OnClick_SettingBt)
        .Method("OnClick_HeroBt", &UiMenuHome::OnClick_HeroBt)
        .Method("OnClick_ShopBt", &UiMenuHome::OnClick_ShopBt)
        .Method("OnClick_WalletBt", &UiMenuHome::OnClick_WalletBt);
}

void UiMenuHome::OnClick_PlayBt() {
    const MainFlowManager& flow = *MainFlowManager::Instance();
    if (flow.CanStartLevel()) {
        // StartLevel is handed over rather than called, so that it runs during the switch, and not
        // at all if the gate drops the navigation.
        SwitchThroughAdGate<UiMenuPlay>(AdKey::Home_Play, &MainFlowManager::StartLevel);
    } else if (const auto quit = GetUiManager()->GetPanel<UiPopupQuit>(); quit && flow.HasFailedToCreateLevel()) {
        // Otherwise the button would do nothing, and the player would not know why.
        quit->SetupLoadingFailed();
        GetUiManager()->OpenPanel(quit);
    }
}

void UiMenuHome::OnClick_SettingBt() {
    SwitchThroughAdGate<UiMenuSetting>(AdKey::Home_Setting);
}

void UiMenuHome::OnClick_HeroBt() {
    const auto hero = GetUiManager()->GetPanel<MenuHero::UiMenuHero>();
    if (!hero) return;
    // Chooses the tab before the switch, so that the screen does not open on the tab of an earlier
    // visit.
    hero->Setup(MenuHero::TabType::Skill);
    SwitchThroughAdGate<MenuHero::UiMenuHero>(AdKey::Home_Hero);
}

void UiMenuHome::OnClick_BackBt() {
    if (IsFree()) GetUiManager()->OpenPanel<UiPopupQuit>();
}

}  // namespace GameFlows::MainFlow::Ui
