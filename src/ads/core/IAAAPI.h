#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/core/AdType.h"
#include "engine/core/Event.h"

namespace MySystem::PluginSys::IAASys {

class IAAData;

/// What the ads read of the game above them. The shell connects it at start-up; until then there is no panel and no
/// level, the player's switch is off, and asking for the record throws.
struct IAAGame {
    std::string (*currentPanelName)() = nullptr;
    int (*highestLevelIndex)() = nullptr;
    bool (*adsEnable)() = nullptr;
    /// The ads' record, which the settings' record holds.
    std::shared_ptr<IAAData>& (*record)() = nullptr;
};

/// What the game calls to show ads. Main thread only. An exception from an action is logged.
class IAAAPI {
public:
    using Action = std::function<void()>;

    /// Code, not state: the same for every launch.
    static void Connect(const IAAGame& game);
    static const IAAGame& Game();

    static constexpr const char* retryMessage = "Please try again later!";
    static constexpr const char* internetIssueMessage = "Please check your Internet!";
    static constexpr const char* invalidItemMessage = "Invalid item";

    /// The player's switch, which never holds back a rewarded ad.
    static bool AdsEnable();
    static bool Networkable();
    static bool Internetable();
    static bool AdsAllow_AppOpen_FocusGame();
    static float AdsParam_AppOpen_CycleShowTime();

    /// Whether the remote rule of that placement allows an interstitial now. The next one counts for this placement.
    static bool CanShowInterstitial(const std::string& key);
    /// Runs `interAction` once: when the ad closes or fails, or at once when none starts.
    static void ShowAdInterstitial(Action interAction, bool canShowAd);

    // True when an ad has started. At most one of the actions runs, and neither when the player closes the ad early.
    // The game is saved after a reward.
    static bool ShowAdRewarded(int rewardedIdKey, Action rewardedRewardedAction, Action rewardedFailAction);
    static bool ShowAdRewardedInterstitial(int rewardedIdKey, Action rewardedRewardedAction, Action rewardedFailAction);
    static std::string GetAdRewardedId(int rewardedIdKey);
    static std::string GetAdRewardedInterstitialId(int rewardedIdKey);
    // The actions that wait for the ad in progress. A listener that joins one is dropped when that request ends or is
    // replaced, and so is the event itself: do not keep the reference.
    static Engine::Event<>& AdInterAction();
    static Engine::Event<>& AdRewardedRewardedAction();
    static Engine::Event<>& AdRewardedFailedAction();
    static Engine::Event<>& AdRewardedInterstitialRewardedAction();
    static Engine::Event<>& AdRewardedInterstitialFailedAction();

    // The player is shown no message when an ad is missing.
    static void OnShowAdRewardedFailed(const std::string& /*message*/) {}
    static void OnShowAdRewardedInterstitialFailed(const std::string& /*message*/) {}

    // What the mediation manager passes on. App-open ads are of no concern here.

    static void AdsManager_OnShowSuccess(AdType type);
    static void AdsManager_OnShowFailed(AdType type, const std::string& reason);
    static void AdsManager_OnRewarded(AdType type, int rewardedIdKey);
    static void AdsManager_OnInterstitialClose();
    /// Reports the impression, and the revenue not yet reported once that reaches the remote threshold.
    static void AdController_OnAdRevenue(const AdRevenueInfo& adRevenueInfo);

    // The same by name.

    static void AdsManager_OnInterstitialShowSuccess() { AdsManager_OnShowSuccess(AdType::Interstitial); }
    static void AdsManager_OnInterstitialShowFailed(const std::string& reason) {
        AdsManager_OnShowFailed(AdType::Interstitial, reason);
    }
    static void AdsManager_OnRewardedShowSuccess(int) { AdsManager_OnShowSuccess(AdType::Rewarded); }
    static void AdsManager_OnRewardedShowFailed(int, const std::string& reason) {
        AdsManager_OnShowFailed(AdType::Rewarded, reason);
    }
    static void AdsManager_OnRewardedRewarded(int idKey) { AdsManager_OnRewarded(AdType::Rewarded, idKey); }
    static void AdsManager_OnRewardedInterstitialShowSuccess(int) {
        AdsManager_OnShowSuccess(AdType::RewardedInterstitial);
    }
    static void AdsManager_OnRewardedInterstitialShowFailed(int, const std::string& reason) {
        AdsManager_OnShowFailed(AdType::RewardedInterstitial, reason);
    }
    static void AdsManager_OnRewardedInterstitialRewarded(int idKey) {
        AdsManager_OnRewarded(AdType::RewardedInterstitial, idKey);
    }
};

}  // namespace MySystem::PluginSys::IAASys
