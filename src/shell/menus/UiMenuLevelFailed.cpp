#include "shell/menus/UiMenuLevelFailed.h"

#include "ads/core/IAAAPI.h"
#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuPlay.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuLevelFailed::Describe(Type<UiMenuLevelFailed>& type) {
    type.Base<AUiPanel>()
        .Field("iaaReviveIdentity", &UiMenuLevelFailed::iaaReviveIdentity)
        .Field("reviveBtIAA", &UiMenuLevelFailed::reviveBtIAA)
        .Method("OnClickIAA_ReviveBt", &UiMenuLevelFailed::OnClickIAA_ReviveBt)
        .Method("OnClick_RestartBt", &UiMenuLevelFailed::OnClick_RestartBt);
}

void UiMenuLevelFailed::AdsRevive() {
    const auto revive = [self = Ref<UiMenuLevelFailed>(this)] {
        // A reward that comes after the menu has been left would throw the player into a level that has not started.
        if (!self->isOpen) return;
        self->reviveBtIAA->Deactive();
        GetUiManager()->SwitchPanel<UiMenuPlay>([] { MainFlowManager::Instance()->ReviveLevel(); });
    };
    PluginSys::IAASys::IAAAPI::ShowAdRewarded(iaaReviveIdentity.IdKey(), revive, {});
}

void UiMenuLevelFailed::OnClick_RestartBt() {
    GoHomeThroughAdGate(AdKey::LevelFailed_Home);
}

}  // namespace GameFlows::MainFlow::Ui
