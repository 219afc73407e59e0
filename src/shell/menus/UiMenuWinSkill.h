#pragma once

#include <vector>

#include "shell/menus/UiMenuWin.h"
#include "shell/menus/UiWinSkill.h"

namespace GameFlows::MainFlow::Ui {

class UiMenuWinSkill : public UiMenuWin {
public:
    static void Describe(Type<UiMenuWinSkill>& type);

    void Setup() override;
    void Open(bool isSwitch) override;
    void Close(bool isSwitch, bool isBack) override;

private:
    void ForEachCard(void (UiWinSkill::*step)());

    /// The layout for one recommended skill, and that for more.
    Ref<SceneObject> panel1, panel2;
    Ref<UiWinSkill> uiWinSkill1;
    std::vector<Ref<UiWinSkill>> uiWinSkills2;
};

}  // namespace GameFlows::MainFlow::Ui
