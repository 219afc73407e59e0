#pragma once

#include <atomic>

#include "ads/core/AdType.h"
#include "framework/core/Prelude.h"

namespace MySystem::PluginSys::IAASys {

class IAAManager;

/// One source of ads, on a child of the `IAAManager`. The manager calls it on the main thread, and it answers through
/// the manager's reports. Each operation exists once, for any ad type; the named ones only forward.
class AAdController : public Component {
public:
    static constexpr const char* reasonFailed_Initialized = "isInitialized == false";
    static constexpr const char* reasonFailed_IdIsNullOrEmpty = "Id Is Null or Empty";

    virtual AdControllerType GetAdControllerType() const = 0;
    std::string AdsControllerName() const { return std::string(EnumName(GetAdControllerType())); }
    /// Its place in the manager's list, which every report carries.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

    /// Starts the network's kit. Nobody waits for it.
    virtual Task<> TInitialize(int index) = 0;

    virtual bool CanShowAd(AdType) { return true; }
    /// Sets up the kit's objects and listeners. For the controller's own use.
    virtual void LoadAdEvents(AdType) {}
    /// Ends in one load report at most; in none for a type that the controller does not serve.
    virtual void LoadAd(AdType type) = 0;
    /// True exactly when a show has started.
    virtual bool ShowAd(AdType type) = 0;
    /// For a banner or a native ad.
    virtual void HideAd(AdType type) = 0;
    virtual void DestroyAd(AdType type) = 0;
    /// Reports that the reward of that type was earned.
    virtual void Success(AdType type);
    virtual void Failed(AdType, const std::string& /*error*/) {}
    /// Has `view` show that part of the held native ad. True when the network took it.
    virtual bool Native_RegisterSceneobject(NativeAdType, Ref<SceneObject> /*view*/) { return false; }

    bool AppOpen_CanShowAd() { return CanShowAd(AdType::AppOpen); }
    void AppOpen_LoadAdEvents() { LoadAdEvents(AdType::AppOpen); }
    void AppOpen_LoadAd() { LoadAd(AdType::AppOpen); }
    bool AppOpen_ShowAd() { return ShowAd(AdType::AppOpen); }
    void AppOpen_DestroyAd() { DestroyAd(AdType::AppOpen); }

    bool Banner_CanShowAd() { return CanShowAd(AdType::Banner); }
    void Banner_LoadAdEvents() { LoadAdEvents(AdType::Banner); }
    void Banner_LoadAd() { LoadAd(AdType::Banner); }
    bool Banner_ShowAd() { return ShowAd(AdType::Banner); }
    void Banner_HideAd() { HideAd(AdType::Banner); }
    void Banner_DestroyAd() { DestroyAd(AdType::Banner); }

    bool Native_CanShowAd() { return CanShowAd(AdType::Native); }
    void Native_LoadAdEvents() { LoadAdEvents(AdType::Native); }
    void Native_LoadAd() { LoadAd(AdType::Native); }
    bool Native_ShowAd() { return ShowAd(AdType::Native); }
    void Native_HideAd() { HideAd(AdType::Native); }
    void Native_DestroyAd() { DestroyAd(AdType::Native); }

    bool Interstitial_CanShowAd() { return CanShowAd(AdType::Interstitial); }
    void Interstitial_LoadAdEvents() { LoadAdEvents(AdType::Interstitial); }
    void Interstitial_LoadAd() { LoadAd(AdType::Interstitial); }
    bool Interstitial_ShowAd() { return ShowAd(AdType::Interstitial); }
    void Interstitial_DestroyAd() { DestroyAd(AdType::Interstitial); }

    bool Rewarded_CanShowAd() { return CanShowAd(AdType::Rewarded); }
    void Rewarded_LoadAdEvents() { LoadAdEvents(AdType::Rewarded); }
    void Rewarded_LoadAd() { LoadAd(AdType::Rewarded); }
    bool Rewarded_ShowAd() { return ShowAd(AdType::Rewarded); }
    void Rewarded_DestroyAd() { DestroyAd(AdType::Rewarded); }
    void Rewarded_Success() { Success(AdType::Rewarded); }
    void Rewarded_Failed(const std::string& error) { Failed(AdType::Rewarded, error); }

    bool RewardedInterstitial_CanShowAd() { return CanShowAd(AdType::RewardedInterstitial); }
    void RewardedInterstitial_LoadAdEvents() { LoadAdEvents(AdType::RewardedInterstitial); }
    void RewardedInterstitial_LoadAd() { LoadAd(AdType::RewardedInterstitial); }
    bool RewardedInterstitial_ShowAd() { return ShowAd(AdType::RewardedInterstitial); }
    void RewardedInterstitial_DestroyAd() { DestroyAd(AdType::RewardedInterstitial); }
    void RewardedInterstitial_Success() { Success(AdType::RewardedInterstitial); }
    void RewardedInterstitial_Failed(const std::string& error) { Failed(AdType::RewardedInterstitial, error); }

protected:
    static IAAManager& GetIAAManager();
    void Log_LoadFailed(std::string_view loadType) const;
    static void Log_Native_Register(NativeAdType nativeAdType, bool result);

    int index = 0;
    /// The kit has started, which it may say on any thread.
    std::atomic<bool> isInitialized = false;
};

}  // namespace MySystem::PluginSys::IAASys
