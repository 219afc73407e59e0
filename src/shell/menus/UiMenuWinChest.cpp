/*
 * Adds chests to the win menu: Setup prepares the chest manager for the level, shows one chest's
 * content and resets the cards.
 */
#include "shell/menus/UiMenuWinChest.h"

#include "economy/chests/WinChestManager.h"
#include "shell/flow/MainFlowManager.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuWinChest::Describe(Type<UiMenuWinChest>& type) {
    type.Base<UiMenuWin>()
        .Field("chestIcomImg", &UiMenuWinChest::chestIcomImg)
        .Field("chestAmountTMP", &UiMenuWinChest::chestAmountTMP)
        .Field("uiWinChests", &UiMenuWinChest::uiWinChests);
}

void UiMenuWinChest::Setup() {
    UiMenuWin::Setup();
    // Without play data this stays at its default and is shown as such; the cards are reset all
    // the same.
    ExchangeInfo largest;
    if (const Ref<AGamePlayData> data = MainFlowManager::GetCurrentGamePlayData(true)) {
        auto& chests = *GameCores::WinChestSys::WinChestManager::Instance();
        chests.Setup(data->currentLevelIndex, data->currentVirtualLevelIndex);
        // Chests are counted from 0, so with a maxWinChest of 9 this is chest 8.
        largest = chests.GetChest(chests.maxWinChest - 1);
    }
    ShowAmount(largest, *chestIcomImg, *chestAmountTMP);
    for (const Ref<UiWinChest>& card : uiWinChests) {
        if (card) card->Setup();
    }
}

}  // namespace GameFlows::MainFlow::Ui
