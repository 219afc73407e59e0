/*
 * Passes each step of the panel's life on to every tab in `aHeroTabs` and remembers which tab is
 * shown. Setup only chooses the tab, so a caller can run it before switching to this panel, while
 * the tab buttons run Setup and UiUpdate together.
 */
#include "shell/hero/UiMenuHero.h"

#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuHome.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

void UiMenuHero::Describe(Type<UiMenuHero>& type) {
    type.Base<AUiPanel>()
        .Field("aHeroTabs", &UiMenuHero::aHeroTabs)
        .Method("OnClick_HomeBt", &UiMenuHero::OnClick_HomeBt)
        .Method("OnClick_TabSkillBt", &UiMenuHero::OnClick_TabSkillBt)
        .Method("OnClick_TabSuitBt", &UiMenuHero::OnClick_TabSuitBt);
}

void UiMenuHero::Initialized() {
    AUiPanel::Initialized();
    for (const Ref<AHeroTab>& tab : aHeroTabs) tab->Initialized(this);
}

void UiMenuHero::Setup(TabType shown) {
    // Stored before the tabs are set up, so that one which asks GetTabType() meanwhile gets the
    // new value.
    tabType = shown;
    for (const Ref<AHeroTab>& tab : aHeroTabs) tab->Setup();
}

void UiMenuHero::UiUpdate() {
    for (const Ref<AHeroTab>& tab : aHeroTabs) tab->UiUpdate();
}

void UiMenuHero::Close(bool isSwitch, bool isBack) {
    AUiPanel::Close(isSwitch, isBack);
    for (const Ref<AHeroTab>& tab : aHeroTabs) tab->Clear();
}

void UiMenuHero::OnClick_HomeBt() {
    SwitchThroughAdGate<UiMenuHome>(AdKey::Hero_Home);
}

void UiMenuHero::ShowTab(TabType shown) {
    Setup(shown);
    UiUpdate();
}

}  // namespace GameFlows::MainFlow::Ui::MenuHero
