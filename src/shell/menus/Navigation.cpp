/*
 * Puts a possible interstitial in front of a change of panel, and goes on only if the same panel
 * is still current afterwards.
 */
#include "shell/menus/Navigation.h"

#include "ads/core/IAAAPI.h"

namespace GameFlows::MainFlow::Ui {

void ThroughAdGate(const char* placement, std::function<void()> navigation) {
    using PluginSys::IAASys::IAAAPI;
    const auto current = [] { return UiManager::Instance()->GetCurrentActivityPanel(); };
    // `from` is fixed now, while `current` is asked again once the ad is over.
    const auto goOn = [current, from = current(), navigation = std::move(navigation)] {
        if (current() == from) navigation();
    };
    IAAAPI::ShowAdInterstitial(goOn, IAAAPI::CanShowInterstitial(placement));
}

void GoHomeThroughAdGate(const char* placement) {
    ThroughAdGate(placement, [] { MainFlowManager::Instance()->SwitchToMenuHome_CreateLevel(-1, -1, true); });
}

}  // namespace GameFlows::MainFlow::Ui
