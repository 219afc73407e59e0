#pragma once

#include "economy/foundation/Identities.h"
#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

class UiMenuHome : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuHome>& type);

    /// Does nothing until the level is ready.
    void OnClick_PlayBt();
    void OnClick_SettingBt();
    void OnClick_HeroBt();
    /// Asks whether to quit.
    void OnClick_BackBt() override;

    // There is no shop to go to.
    void OnClick_ShopBt() {}
    void OnClick_WalletBt(const GameCoreSys::GameFoundation::CurrencyIdentity&) {}
};

}  // namespace GameFlows::MainFlow::Ui
