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
    const auto revive = [button = reviveBtIAA] {
        button->Deactive();
        GetUiManager()->SwitchPanel<UiMenuPlay>([] { MainFlowManager::Instance()->ReviveLevel(); });
    };
    PluginSys::IAASys::IAAAPI::ShowAdRewarded(iaaReviveIdentity.IdKey(), revive, {});
}

void UiMenuLevelFailed::OnClick_RestartBt() {
    GoHomeThroughAdGate(AdKey::LevelFailed_Home);
}

}  // namespace GameFlows::MainFlow::Ui
