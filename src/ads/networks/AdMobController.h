#pragma once

#include "ads/core/AdControllerRemoteIDs.h"
#include "ads/networks/ANetworkAdController.h"
#include "kits/ads/IAdMob.h"

namespace MySystem::PluginSys::IAASys {

/// Serves all six ad types. There may be several: the main one starts the kit and reads the remote unit ids, and each
/// secondary, placed after it, loads from its own entry of them.
class AdMobController : public ANetworkAdController {
public:
    static constexpr const char* unexpected_platform = "unexpected_platform";
    // Made-up ids of the right form, to be replaced by the network's samples along with the stand-in.
    static constexpr const char* android_Test_AppId = "ca-app-pub-0000000000000000~1000000000";
    static constexpr const char* android_Test_AppOpen_Id = "ca-app-pub-0000000000000000/1000000001";
    static constexpr const char* android_Test_Banner_Id = "ca-app-pub-0000000000000000/1000000002";
    static constexpr const char* android_Test_Native_Id = "ca-app-pub-0000000000000000/1000000003";
    static constexpr const char* android_Test_Interstitial_Id = "ca-app-pub-0000000000000000/1000000004";
    static constexpr const char* android_Test_Rewarded_Id = "ca-app-pub-0000000000000000/1000000005";
    static constexpr const char* android_Test_RewardedInterstitial_Id = "ca-app-pub-0000000000000000/1000000006";
    static constexpr const char* ios_Test_AppId = "ca-app-pub-0000000000000000~2000000000";
    static constexpr const char* ios_Test_AppOpen_Id = "ca-app-pub-0000000000000000/2000000001";
    static constexpr const char* ios_Test_Banner_Id = "ca-app-pub-0000000000000000/2000000002";
    static constexpr const char* ios_Test_Native_Id = "ca-app-pub-0000000000000000/2000000003";
    static constexpr const char* ios_Test_Intersitial_Id = "ca-app-pub-0000000000000000/2000000004";
    static constexpr const char* ios_Test_Rewarded_Id = "ca-app-pub-0000000000000000/2000000005";
    static constexpr const char* ios_Test_RewardedInterstitial_Id = "ca-app-pub-0000000000000000/2000000006";

    static void Describe(Type<AdMobController>& type);

    AdControllerType GetAdControllerType() const override { return AdControllerType::AdMob; }
    Task<> TInitialize(int index) override;
    void LoadAdEvents(AdType type) override;
    bool Native_RegisterSceneobject(NativeAdType nativeAdType, Ref<SceneObject> view) override;

    /// A secondary's are its main's.
    const std::optional<AdControllerRemoteIDs>& IAAAdControllerRemoteIDs() const;
    const std::string& UnitId(AdType type) const { return unitIds[type]; }
    bool AppOpen_IsExpriedAd() const;

    static void OnClick_AdInspectorBt();
    static void OnClick_MediationTestSuiteShowBt();

protected:
    bool Serves(AdType) const override { return true; }
    bool HasUnitId(AdType type) const override { return !unitIds[type].empty(); }
    bool IsReady(AdType type) override;
    void SendRequest(AdType type) override;
    bool StartShow(AdType type) override;
    void HideBanner() override;
    void Release(AdType type) override;
    void OnNotice(AdType type, const Kits::AdNotice& notice) override;

private:
    void ChooseUnitIds();
    void StartKit();
    void OnKitStarted();
    void CreateAd(AdType type);
    void OnPaid(AdType type, const std::optional<Kits::AdMobValue>& value);

    /// Empty for a main one.
    Ref<AdMobController> mainAdMobController;
    bool isUsedRemote = true;
    /// Which entry of each remote list to take; a negative one ignores them.
    int remoteId = 0;
    /// Without it, only banners are shown inside the editor.
    bool isUsed_NewSDK = true;
    /// Takes the sample ids, whatever else is set.
    bool enable_TestAd = false;
    bool enable_TestDeviceId = false;
    bool enable_Sameappkey = true;
    /// Native ads to a request; 0 or less leaves it to the network.
    int native_LoaderNum = -1;
    std::string android_AppId = android_Test_AppId;
    std::string android_AppOpen_Id = android_Test_AppOpen_Id;
    std::string android_Banner_Id = android_Test_Banner_Id;
    std::string android_Native_Id = android_Test_Native_Id;
    std::string android_Interstitial_Id = android_Test_Interstitial_Id;
    std::string android_Rewarded_Id = android_Test_Rewarded_Id;
    std::string android_RewardedInterstitial_Id = android_Test_RewardedInterstitial_Id;
    std::string ios_AppId = ios_Test_AppId;
    std::string ios_AppOpen_Id = ios_Test_AppOpen_Id;
    std::string ios_Banner_Id = ios_Test_Banner_Id;
    std::string ios_Native_Id = ios_Test_Native_Id;
    std::string ios_Interstitial_Id = ios_Test_Intersitial_Id;
    std::string ios_Rewarded_Id = ios_Test_Rewarded_Id;
    std::string ios_RewardedInterstitial_Id = ios_Test_RewardedInterstitial_Id;

    std::optional<AdControllerRemoteIDs> adControllerRemoteIDs;
    PerAdType<std::string> unitIds;
    /// Those that wait for this one's start.
    std::vector<Ref<AdMobController>> secondaries;
    PerAdType<std::shared_ptr<Kits::IAdMobAd>> ads;
    DateTime appOpen_LoadTime;
};

}  // namespace MySystem::PluginSys::IAASys
