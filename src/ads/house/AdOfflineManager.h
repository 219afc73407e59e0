#pragma once

#include "ads/house/AdOfflineObject.h"
#include "framework/core/ADontDestroySingleton.h"

namespace Engine {
class UiImage;
}

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

/// Promotes the maker's other apps, without any network. Each kind of view stays with one app for as long as that can
/// be shown. It sets itself up on its first frame, and until then its static operations do nothing.
class AdOfflineManager : public ADontDestroySingleton<AdOfflineManager> {
public:
    /// Where one kind of view stands, in this run.
    struct Cursor {
        /// The app at which the next search starts.
        int index = 0;
        int showCount = 0;
        /// Scaled time of the last change of app; for the rewarded view, of the last show.
        double showTime = Time::Now();
    };

    static void Describe(Type<AdOfflineManager>& type);

    /// Never raised: a house banner cannot be closed.
    static Event<>& Banner_OnClose();
    static Event<>& Interstitial_OnClose();
    // A rewarded view ends in exactly one of these two.
    static Event<>& Rewaded_OnClose();
    static Event<>& Rewaded_OnReward();

    static bool Banner_ShowAd_Handle() { return IsReady() && Instance()->Banner_ShowAd(); }
    static bool Interstitial_ShowAd_Handle() { return IsReady() && Instance()->Interstitial_ShowAd(); }
    static bool Reward_ShowAd_Handle() { return IsReady() && Instance()->Reward_ShowAd(); }
    static bool Icon_ShowAd_Handle(AdOffline_IconType iconType) {
        return IsReady() && Instance()->Icon_ShowAd(iconType);
    }
    static void Banner_HideAd_Handle();
    static void Banner_DestroyAd_Handle();
    static void Icon_HideAd_Handle(AdOffline_IconType iconType);
    static void Icon_HideAds_Handle();

    void Initialize() override {}
    /// Finds out which of the apps are installed.
    void CheckAdsOffline_Avaliable();
    /// Unloads every app's views.
    void DestroyAd();
    static bool IsInRange(int index, int n) { return index >= 0 && index < n; }

    bool Banner_ShowAd();
    void Banner_HideAd();
    /// Takes away only the backdrop.
    void Banner_DestroyAd();
    bool Icon_ShowAd(AdOffline_IconType iconType);
    void Icon_HideAd(AdOffline_IconType iconType);
    void Icon_HideAds();
    /// The game shows no house interstitial.
    bool Interstitial_ShowAd() { return false; }
    void Interstitial_CloseAd() { Resume(Interstitial_OnClose()); }
    /// Stops the game's time until the view is closed.
    bool Reward_ShowAd();
    void Reward_OnClose() { Resume(Rewaded_OnClose()); }
    void Reward_OnRewarded() { Resume(Rewaded_OnReward()); }

    // Each takes the app's place in the list.
    void OnClick_BannerAd_OpenURL(int index) { OpenStorePage(index, "AdOffline.OnClick_BannerAd: "); }
    void OnClick_IconAd_OpenURL(int index) { OpenStorePage(index, "AdOffline.OnClick_IconAd: "); }
    void OnClick_InterAd_OpenURL(int index) { OpenStorePage(index, "AdOffline.OnClick_InterstitialAd: "); }
    void OnClick_RewardAd_OpenURL(int index) { OpenStorePage(index, "AdOffline.OnClick_RewardedAd: "); }
    void OnClick_InterAd_Close(int) { Interstitial_CloseAd(); }
    void OnClick_RewardAd_Close(int) { Reward_OnClose(); }
    void OnClick_RewardAd_Close_Reward(int) { Reward_OnRewarded(); }
    void OnClick_BannerAd_Info(int) {}
    void OnClick_IconAd_Info(int) {}
    void OnClick_InterAd_Info(int) {}
    void OnClick_RewardAd_Info(int) {}
    void OnClick_BannerAd_Close(int) {}
    void OnClick_IconAd_Close(int) {}

    /// The parent of the apps' views.
    Ref<SceneObject> canvas_Trans;
    Cursor iconObj, bannerObj, rewardObj;

protected:
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    static bool IsReady() { return Instance() && Instance()->IsInitialized(); }
    /// Moves the cursor to the first app, from there and round, that shows. `hide` is for all the others.
    template <class Show, class Hide>
    bool Choose(Cursor& cursor, Show show, Hide hide);
    Task<> TShowBannerZone();
    void Resume(Event<>& closed);
    void OpenStorePage(int index, const char* logText);

    Ref<UiImage> bannerZone_Img;
    /// The preferred one first.
    std::vector<AdOfflineObject> adOfflineObjects;
    /// No house banner while the internet answers.
    bool banner_OfflineOnly = false;
    /// Without effect while no house interstitial is shown.
    bool interstitial_OfflineOnly = false;
    /// The other way round: no house video unless the internet answers.
    bool reward_OfflineOnly = false;

    bool hasStoppedTime = false;
    /// The game was paused already when the video stopped it.
    bool wasPausing = false;
};

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
