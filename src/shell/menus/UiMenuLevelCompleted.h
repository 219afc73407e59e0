#pragma once

#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

enum class MenuWinType { None, Skill, Chest };

/// The first screen after a win. It leads on, through the rate popup when that is due, to the skills or the chests.
class UiMenuLevelCompleted : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuLevelCompleted>& type);

    /// Chooses the menu that follows.
    void Setup();
    void SwitchToMenuWin();
    void OpenMenuWinChest();
    void OpenMenuWinSkill();

    void OnClick_ContinueBt() { SwitchToMenuWin(); }
    void OnClick_BackBt() override { SwitchToMenuWin(); }

private:
    /// Skills are offered, while any are left, after the first level and then after every so many.
    int skillOfferInterval = 5;
    MenuWinType menuWinType = MenuWinType::Chest;
};

}  // namespace GameFlows::MainFlow::Ui
