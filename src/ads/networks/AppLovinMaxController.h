/*
 * Adapts the AppLovin MAX kit to the common ad controller interface, with one unit id per ad type.
 * TInitialize selects the ids for the platform, and the protected overrides then use them for each
 * request and show.
 */
#pragma once

#include "ads/networks/ANetworkAdController.h"

namespace MySystem::PluginSys::IAASys {

/// Serves every type but native ads. The kit keeps the ads, so this holds only their unit ids.
class AppLovinMaxController : public ANetworkAdController {
public:
    static void Describe(Type<AppLovinMaxController>& type);

    AdControllerType GetAdControllerType() const override { return AdControllerType::ApplovinMax; }
    Task<> TInitialize(int index) override;
    void LoadAdEvents(AdType type) override;

    static void OnClick_AppLovinMaxDebuggerBt();

protected:
    bool Serves(AdType type) const override { return type != AdType::Native; }
    // False for native, whose slot is empty, and for a type whose id was set to an empty string.
    bool HasUnitId(AdType type) const override { return !unitIds[type].empty(); }
    bool IsReady(AdType type) override;
    void SendRequest(AdType type) override;
    bool StartShow(AdType type) override;
    void HideBanner() override;
    void Release(AdType type) override;
    void OnNotice(AdType type, const Kits::AdNotice& notice) override;

private:
    // Also gives unitIds its first value, so the android_ fields must stay declared above unitIds:
    // members are initialised in the order of their declaration.
    PerAdType<std::string> AndroidUnitIds() const;
    void OnKitStarted();

    std::string maxSdkKey = "ENTER_MAX_SDK_KEY_HERE";
    std::string android_appOpenAdUnitId = "ENTER_APPOPEN_AD_UNIT_ID_HERE";
    std::string android_bannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string android_interstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string android_rewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
    std::string android_rewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string android_mRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    // Copied while the object is built, so a later change to an android_ id does not reach the iOS
    // one.
    std::string ios_appOpenAdUnitId = android_appOpenAdUnitId;
    std::string ios_bannerAdUnitId = android_bannerAdUnitId;
    std::string ios_interstitialAdUnitId = android_interstitialAdUnitId;
    std::string ios_rewardedAdUnitId = android_rewardedAdUnitId;
    std::string ios_rewardedInterstitialAdUnitId = android_rewardedInterstitialAdUnitId;
    std::string ios_mRecAdUnitId = android_mRecAdUnitId;

    /// Those of the platform; the placeholders on any other.
    PerAdType<std::string> unitIds = AndroidUnitIds();
};

}  // namespace MySystem::PluginSys::IAASys
