#include "shell/menus/Navigation.h"

#include "ads/core/IAAAPI.h"

namespace GameFlows::MainFlow::Ui {

void ThroughAdGate(const char* placement, std::function<void()> navigation) {
    using PluginSys::IAASys::IAAAPI;
    IAAAPI::ShowAdInterstitial(std::move(navigation), IAAAPI::CanShowInterstitial(placement));
}

void GoHomeThroughAdGate(const char* placement) {
    ThroughAdGate(placement, [] { MainFlowManager::Instance()->SwitchToMenuHome_CreateLevel(-1, -1, true); });
}

}  // namespace GameFlows::MainFlow::Ui
