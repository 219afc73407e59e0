/*
 * Runs one chest card, which is opened by a plain click or by a watched ad. Both ways meet in
 * OpenChest, which takes a chest from the manager, shows what it holds and pays it. The flag
 * isOpen keeps a card from paying twice between two calls of Setup.
 */
#include "shell/menus/UiWinChest.h"

#include "ads/core/IAAAPI.h"
#include "economy/chests/WinChestManager.h"
#include "economy/exchange/RewardManager.h"
#include "shell/app/GameManager.h"
#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

void UiWinChest::Describe(Type<UiWinChest>& type) {
    type.Field("chestObj", &UiWinChest::chestObj)
        .Field("rewardObj", &UiWinChest::rewardObj)
        .Field("rewardIconImg", &UiWinChest::rewardIconImg)
        .Field("rewardAmountTMP", &UiWinChest::rewardAmountTMP)
        .Field("iaaOpenChestIdentity", &UiWinChest::iaaOpenChestIdentity)
        .Field("openChestBtIAA", &UiWinChest::openChestBtIAA)
        .Method("OnClick_OpenChestBt", &UiWinChest::OnClick_OpenChestBt)
        .Method("OnClickIAA_OpenChestBt", &UiWinChest::OnClickIAA_OpenChestBt);
}

void UiWinChest::Setup() {
    isOpen = false;
    chestObj->SetActive(true);
    rewardObj->SetActive(false);
    // The ad button is optional, so a card that opens with a plain click can do without one.
    if (openChestBtIAA) openChestBtIAA->Activate();
}

void UiWinChest::OnClick_OpenChestBt() {
    if (isOpen) return;
    OpenChest();
    // As after the advertisement that opens the others.
    GameManager::SaveData();
}

void UiWinChest::IAAOpenChest() {
    // Checked here and again when the reward arrives, because the card may have been opened in
    // between.
    if (isOpen) return;
    const auto open = [self = Ref<UiWinChest>(this)] {
        // A reward that comes after the menu has been left would pay a chest that is no longer on offer.
        const Ref<UiSys::AUiPanel> menu = self->Owner().GetComponentInParents<UiSys::AUiPanel>();
        // The menu is looked up when the reward arrives, not when the ad starts, so its state is
        // current. A card with no panel above it stays closed.
        if (!self->isOpen && menu && menu->IsOpen()) self->OpenChest();
    };
    PluginSys::IAASys::IAAAPI::ShowAdRewarded(iaaOpenChestIdentity.IdKey(), open, {});
}

void UiWinChest::OpenChest() {
    // Set first, so that nothing called below can open the card again.
    isOpen = true;
    chestObj->SetActive(false);
    rewardObj->SetActive(true);
    if (openChestBtIAA) openChestBtIAA->Deactive();

    // Taken once and used for both the display and the payment, so the player gets exactly what
    // the card shows.
    const ExchangeInfo chest = GameCores::WinChestSys::WinChestManager::Instance()->OpenChest();
    ShowAmount(chest, *rewardIconImg, *rewardAmountTMP);
    GameCoreSys::GameFoundation::RewardManager::Instance()->Reward("Win Chest", true, {chest});
}

}  // namespace GameFlows::MainFlow::Ui
