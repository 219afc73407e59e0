#pragma once

#include <vector>

#include "shell/menus/UiMenuWin.h"
#include "shell/menus/UiWinChest.h"

namespace GameFlows::MainFlow::Ui {

class UiMenuWinChest : public UiMenuWin {
public:
    static void Describe(Type<UiMenuWinChest>& type);

    void Setup() override;

private:
    /// These show what the largest chest holds.
    Ref<UiImage> chestIcomImg;
    Ref<UiText> chestAmountTMP;
    /// No more than there are chests.
    std::vector<Ref<UiWinChest>> uiWinChests;
};

}  // namespace GameFlows::MainFlow::Ui
