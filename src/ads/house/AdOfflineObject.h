#pragma once

#include "ads/house/AdOfflineViews.h"

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

/// The screen on which an icon sits.
enum class AdOffline_IconType { Home, Play, Pause, Lose, Win, Setting, Quit };

/// One promoted app. A show is refused while the app is installed, or when it has no view of that kind.
class AdOfflineObject : public Object {
public:
    static void Describe(Type<AdOfflineObject>& type);

    void LateStart(int index);
    void Load() { StartTask(*this, TLoad()); }
    /// A template that cannot be read is logged, and leaves the app without views.
    Task<> TLoad();
    void Unload();

    bool Banner_ShowAd() { return Show(banner); }
    bool Inter_ShowAd() { return Show(interstitial); }
    bool Reward_ShowAd() { return Show(rewarded); }
    bool Icon_ShowAd(AdOffline_IconType iconType) { return Show(Icon(iconType)); }
    void Banner_HideAd() { Hide(banner); }
    void Icon_HideAd(AdOffline_IconType iconType) { Hide(Icon(iconType)); }
    void Icon_HideAds();

    /// Its identifier on the store.
    std::string packageName;
    bool isInstalled = false;

private:
    bool Show(Ref<AAdOfflineView> view) const;
    static void Hide(Ref<AAdOfflineView> view);
    Ref<AdOfflineIcon> Icon(AdOffline_IconType iconType) const;
    template <class View>
    Ref<View> TakeView() const;

    Ref<AdOfflineIcon> icon_Home, icon_Play, icon_Pause, icon_Lose, icon_Win, icon_Setting, icon_Quit;
    /// The key of a template whose children carry the banner, interstitial and rewarded views.
    std::string assetReference;

    int index = -1;
    bool isLoading = false;
    /// The instance of that template, once it is loaded.
    Ref<SceneObject> adsObj;
    Ref<AdOfflineBanner> banner;
    Ref<AdOfflineInterstitial> interstitial;
    Ref<AdOfflineRewarded> rewarded;
};

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
