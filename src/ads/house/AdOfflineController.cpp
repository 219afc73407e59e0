/*
 * Passes show, hide and destroy calls on to the static handles of the house-ad manager, and
 * carries that manager's closing and reward events back under this controller's index. TInitialize
 * stores the index and then subscribes the handlers. Loads are answered at once with a failure.
 */
#include "ads/house/AdOfflineController.h"

#include "ads/core/IAAManager.h"
#include "ads/house/AdOfflineManager.h"

namespace MySystem::PluginSys::IAASys {

using AdOfflineSys::AdOfflineManager;

Task<> AdOfflineController::TInitialize(int newIndex) {
    index = newIndex;
    isInitialized = true;
    co_await NextFrame();
    for (const AdType type : adTypes) LoadAdEvents(type);
}

void AdOfflineController::LoadAdEvents(AdType type) {
    if (type == AdType::Interstitial) {
        // The handler captures the controller and not the number, so the index is read when the
        // event is raised.
        AdOfflineManager::Interstitial_OnClose().Add(this, [this] { GetIAAManager().Interstitial_OnClose(index); });
    } else if (type == AdType::Rewarded) {
        AdOfflineManager::Rewaded_OnClose().Add(this, [this] { GetIAAManager().Rewarded_OnClose(index); });
        AdOfflineManager::Rewaded_OnReward().Add(this, [this] { Rewarded_Success(); });
    }
}

void AdOfflineController::LoadAd(AdType type) {
    // Types other than these three get no answer at all, not even a failure.
    if (type == AdType::Banner || type == AdType::Interstitial || type == AdType::Rewarded)
        GetIAAManager().OnLoad_Failed(type, index, adOffline);
}

bool AdOfflineController::ShowAd(AdType type) {
    if (type == AdType::Interstitial) return AdOfflineManager::Interstitial_ShowAd_Handle();
    if (type == AdType::Rewarded) return AdOfflineManager::Reward_ShowAd_Handle();
    if (type == AdType::Banner) AdOfflineManager::Banner_ShowAd_Handle();
    return false;
}

void AdOfflineController::HideAd(AdType type) {
    if (type == AdType::Banner) AdOfflineManager::Banner_HideAd_Handle();
}

void AdOfflineController::DestroyAd(AdType type) {
    if (type == AdType::Banner) AdOfflineManager::Banner_DestroyAd_Handle();
}

}  // namespace MySystem::PluginSys::IAASys
