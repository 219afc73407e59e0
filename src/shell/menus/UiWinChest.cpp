#include "shell/menus/UiWinChest.h"

#include "ads/core/IAAAPI.h"
#include "economy/chests/WinChestManager.h"
#include "economy/exchange/RewardManager.h"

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
    if (openChestBtIAA) openChestBtIAA->Activate();
}

void UiWinChest::OnClick_OpenChestBt() {
    if (!isOpen) OpenChest();
}

void UiWinChest::IAAOpenChest() {
    if (isOpen) return;
    PluginSys::IAASys::IAAAPI::ShowAdRewarded(iaaOpenChestIdentity.IdKey(),
                                              [self = Ref<UiWinChest>(this)] { self->OpenChest(); }, {});
}

void UiWinChest::OpenChest() {
    isOpen = true;
    chestObj->SetActive(false);
    rewardObj->SetActive(true);
    if (openChestBtIAA) openChestBtIAA->Deactive();

    const ExchangeInfo chest = GameCores::WinChestSys::WinChestManager::Instance()->OpenChest();
    ShowAmount(chest, *rewardIconImg, *rewardAmountTMP);
    GameCoreSys::GameFoundation::RewardManager::Instance()->Reward("Win Chest", true, {chest});
}

}  // namespace GameFlows::MainFlow::Ui
