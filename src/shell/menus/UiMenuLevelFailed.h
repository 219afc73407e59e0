#pragma once

#include "ads/core/IAAProductIdentity.h"
#include "shell/ui/AUiPanel.h"
#include "shell/ui/UiButtonIAARewarded.h"

namespace GameFlows::MainFlow::Ui {

/// After a loss: watch an ad to fight on, or go home and try again.
class UiMenuLevelFailed : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuLevelFailed>& type);

    void Setup() { reviveBtIAA->Activate(); }
    void AdsRevive();

    void OnClickIAA_ReviveBt() { AdsRevive(); }
    void OnClick_RestartBt();
    void OnClick_BackBt() override { OnClick_RestartBt(); }

private:
    PluginSys::IAASys::IAAProductIdentity iaaReviveIdentity;
    Ref<UiSys::UiButtonIAARewarded> reviveBtIAA;
};

}  // namespace GameFlows::MainFlow::Ui
