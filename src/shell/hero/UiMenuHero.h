/*
 * Declares a panel that owns no tab content itself: it holds the list of tabs and the type of the
 * one shown. Both tab buttons go through ShowTab, which sets the type and then refreshes.
 */
#pragma once

#include <vector>

#include "shell/hero/AHeroTab.h"
#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

/// The hero screen: a panel whose tabs do the work.
class UiMenuHero : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuHero>& type);

    void Initialized() override;
    void Setup(TabType shown);
    void UiUpdate() override;
    void Close(bool isSwitch, bool isBack) override;

    TabType GetTabType() const { return tabType; }

    void OnClick_HomeBt();
    void OnClick_TabSkillBt() { ShowTab(TabType::Skill); }
    void OnClick_TabSuitBt() { ShowTab(TabType::Suit); }

private:
    void ShowTab(TabType shown);

    // Stays None until the first Setup.
    TabType tabType = TabType::None;
    std::vector<Ref<AHeroTab>> aHeroTabs;
};

}  // namespace GameFlows::MainFlow::Ui::MenuHero
