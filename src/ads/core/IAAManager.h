#pragma once

#include "ads/core/AAdController.h"
#include "ads/core/AdType.h"
#include "ads/core/IAAData.h"
#include "ads/core/IAAProductCatalogAsset.h"
#include "framework/core/IPluginController.h"
#include "framework/data/AIngredientDataManager.h"
#include "kits/Lifeline.h"

namespace MySystem::PluginSys::IAASys {

/// Mediates ads over the controllers on its children. All of them load; of those that hold an ad, the one that the
/// remote priority names, or else the first, is the type's current one; a show falls back from it to the others.
///
/// The reports may come on any thread. Each changes the manager's state there, under the lock of `Callbacks()`, and
/// posts the rest to the main thread. Everything else is for the main thread.
class IAAManager : public AIngredientDataManager<IAAManager, IAAData>, public IPluginController {
public:
    /// The `except` of a load that leaves out no controller.
    static constexpr int onAll = -1;

    static void Describe(Type<IAAManager>& type);

    void Initialize() override;
    /// Stops showing app-open ads at the player's return.
    void Dispose();
    /// Whether the reports and the native ads' callbacks are logged.
    bool Enable_Debug() const { return enable_Debug; }

    /// Its lock guards the state of the manager and of every controller, which call each other in both directions.
    const Kits::Lifeline& Callbacks() const { return callbacks; }

    Ref<AAdController> GetAdControllerAbstract(AdControllerType adControllerType) const;
    template <class Controller>
    Ref<Controller> GetAdControllerAbstract() const {
        for (const Ref<AAdController>& controller : adControllers) {
            if (const Ref<Controller> match = controller.As<Controller>()) return match;
        }
        return nullptr;
    }

    Ref<AAdController> Current(AdType type) const;
    bool CanShow(AdType type) const;
    bool IsShowingAdFullScreen() const;
    /// A lone controller loads whatever `except` says.
    void Load(AdType type, int except = onAll);

    // Both refuse while the last one is too recent.
    bool AppOpen_Show();
    bool Interstitial_Show();
    void Interstitial_ShowTime_Setup(float nextTime);
    /// Never refused. In test mode it pays at once, without an ad.
    bool ShowRewarded(AdType type, int rewardedId);
    /// The name of a rewarded placement, or "null".
    std::string GetPlacementId(AdType type, int idKey) const;
    bool Native_RegisterSceneObject(NativeAdType nativeAdType, Ref<SceneObject> view);

    // The controllers' reports.

    void OnLoad_Success(AdType type, int index);
    void OnLoad_Failed(AdType type, int index, const std::string& reason);
    void OnShow_Success(AdType type, int index);
    void OnShow_Failed(AdType type, int index, const std::string& reason);
    void OnClose(AdType type, int index);
    void OnRewarded(AdType type, int index);
    /// The user is leaving for the advertiser's page.
    void OnClick();
    void AdController_OnAdRevenue(const AdRevenueInfo& adRevenueInfo);

    // The same by name.

    Ref<AAdController> AdController_AppOpen() const { return Current(AdType::AppOpen); }
    bool CanShowAppOpen() const { return CanShow(AdType::AppOpen); }
    void AppOpen_Load(int except) { Load(AdType::AppOpen, except); }
    bool AppOpen_ShowImmediately() { return ShowUnasked(AdType::AppOpen); }
    void AppOpen_ShowTime_Reset() { ResetShowTime(AdType::AppOpen); }
    void AppOpen_OnLoad_Success(int index) { OnLoad_Success(AdType::AppOpen, index); }
    void AppOpen_OnLoad_Failed(int index, const std::string& reason) { OnLoad_Failed(AdType::AppOpen, index, reason); }
    void AppOpen_OnShow_Success(int index) { OnShow_Success(AdType::AppOpen, index); }
    void AppOpen_OnShow_Failed(int index, const std::string& reason) { OnShow_Failed(AdType::AppOpen, index, reason); }
    void AppOpen_OnClose(int index) { OnClose(AdType::AppOpen, index); }

    Ref<AAdController> AdController_Banner() const { return Current(AdType::Banner); }
    bool CanShowBanner() const { return CanShow(AdType::Banner); }
    void Banner_Load(int except) { Load(AdType::Banner, except); }
    void Banner_Show() { ShowSoon(AdType::Banner); }
    bool Banner_ShowImmediately() { return ShowInline(AdType::Banner); }
    void Banner_Hide() { Remove(AdType::Banner, &AAdController::HideAd); }
    void Banner_Destroy() { Remove(AdType::Banner, &AAdController::DestroyAd); }
    void Banner_OnLoad_Success(int index) { OnLoad_Success(AdType::Banner, index); }
    void Banner_OnLoad_Failed(int index, const std::string& reason) { OnLoad_Failed(AdType::Banner, index, reason); }
    void Banner_OnClick() { OnClick(); }

    Ref<AAdController> AdController_Native() const { return Current(AdType::Native); }
    bool CanShowNative() const { return CanShow(AdType::Native); }
    void Native_Load(int except) { Load(AdType::Native, except); }
    void Native_Show() { ShowSoon(AdType::Native); }
    bool Native_ShowImmediately() { return ShowInline(AdType::Native); }
    void Native_Hide() { Remove(AdType::Native, &AAdController::HideAd); }
    void Native_Destroy() { Remove(AdType::Native, &AAdController::DestroyAd); }
    void Native_OnLoad_Success(int index) { OnLoad_Success(AdType::Native, index); }
    void Native_OnLoad_Failed(int index, const std::string& reason) { OnLoad_Failed(AdType::Native, index, reason); }
    void Native_OnClick() { OnClick(); }

    Ref<AAdController> AdController_Interstitial() const { return Current(AdType::Interstitial); }
    bool CanShowInterstitial() const { return CanShow(AdType::Interstitial); }
    void Interstitial_Load(int except) { Load(AdType::Interstitial, except); }
    bool Interstitial_ShowImmediately() { return ShowUnasked(AdType::Interstitial); }
    void Interstitial_ShowTime_Reset() { ResetShowTime(AdType::Interstitial); }
    void Interstitial_OnLoad_Success(int index) { OnLoad_Success(AdType::Interstitial, index); }
    void Interstitial_OnLoad_Failed(int index, const std::string& reason) {
        OnLoad_Failed(AdType::Interstitial, index, reason);
    }
    void Interstitial_OnShow_Success(int index) { OnShow_Success(AdType::Interstitial, index); }
    void Interstitial_OnShow_Failed(int index, const std::string& reason) {
        OnShow_Failed(AdType::Interstitial, index, reason);
    }
    void Interstitial_OnClose(int index) { OnClose(AdType::Interstitial, index); }

    Ref<AAdController> AdController_Reward() const { return Current(AdType::Rewarded); }
    bool CanShowRewarded() const { return CanShow(AdType::Rewarded); }
    void Rewarded_Load(int except) { Load(AdType::Rewarded, except); }
    bool Rewarded_Show(int rewardedId) { return ShowRewarded(AdType::Rewarded, rewardedId); }
    std::string GetAdRewardedId(int idKey) const { return GetPlacementId(AdType::Rewarded, idKey); }
    void Rewarded_OnLoad_Success(int index) { OnLoad_Success(AdType::Rewarded, index); }
    void Rewarded_OnLoad_Failed(int index, const std::string& reason) {
        OnLoad_Failed(AdType::Rewarded, index, reason);
    }
    void Rewarded_OnShow_Success(int index) { OnShow_Success(AdType::Rewarded, index); }
    void Rewarded_OnShow_Failed(int index, const std::string& reason) {
        OnShow_Failed(AdType::Rewarded, index, reason);
    }
    void Rewarded_OnClose(int index) { OnClose(AdType::Rewarded, index); }
    void Rewarded_OnRewarded(int index) { OnRewarded(AdType::Rewarded, index); }

    Ref<AAdController> AdController_RewardInterstitial() const { return Current(AdType::RewardedInterstitial); }
    bool CanShowRewardedInterstitial() const { return CanShow(AdType::RewardedInterstitial); }
    void RewardedInterstitial_Load(int except) { Load(AdType::RewardedInterstitial, except); }
    bool RewardedInterstitial_Show(int rewardedId) { return ShowRewarded(AdType::RewardedInterstitial, rewardedId); }
    std::string GetAdRewardedInterstitialId(int idKey) const {
        return GetPlacementId(AdType::RewardedInterstitial, idKey);
    }
    void RewardedInterstitial_OnLoad_Success(int index) { OnLoad_Success(AdType::RewardedInterstitial, index); }
    void RewardedInterstitial_OnLoad_Failed(int index, const std::string& reason) {
        OnLoad_Failed(AdType::RewardedInterstitial, index, reason);
    }
    void RewardedInterstitial_OnShow_Success(int index) { OnShow_Success(AdType::RewardedInterstitial, index); }
    void RewardedInterstitial_OnShow_Failed(int index, const std::string& reason) {
        OnShow_Failed(AdType::RewardedInterstitial, index, reason);
    }
    void RewardedInterstitial_OnClose(int index) { OnClose(AdType::RewardedInterstitial, index); }
    void RewardedInterstitial_OnRewarded(int index) { OnRewarded(AdType::RewardedInterstitial, index); }

    std::shared_ptr<const IAAProductCatalogAsset> rewarded_IAAProductCatalog, rewardedInterstitial_IAAProductCatalog;
    /// Asset keys, for whoever draws a native ad.
    std::string native_LogoMat, native_IconMat;

protected:
    void LateAwake() override;
    void OnDestroy() override;
    std::shared_ptr<IAAData> ReferenceData() const override;
    void SetReferenceData(std::shared_ptr<IAAData> record) override;

private:
    /// What is known of one ad type. Times are real seconds.
    struct Slot {
        Ref<AAdController> current;
        bool showing = false;

        /// Since the last success.
        int loadFailed_Count = 0;
        /// A retry is armed: since when, and without which controller.
        bool loadFailed = false;
        double loadFailed_Time = 0;
        int loadFailed_Index = 0;

        /// App-open and interstitial: the least time between two shows.
        float cycelShowTime = 0;
        double lastShowTime = 0;

        /// Banner and native: a load success that the frame has yet to act on, and a show that is pending.
        bool loadSuccess = false;
        bool show = false;
        float showTime_Cooldown = 0;

        /// Rewarded: the placement of the last show.
        int rewardedId = 0;
    };

    Task<> TLoadAds();
    void Update();
    void UpdateRetry(AdType type);
    void UpdatePendingShow(AdType type);
    void OnFocusReturn();

    void ShowSoon(AdType type);
    bool ShowInline(AdType type);
    bool ShowUnasked(AdType type);
    bool ShowFullScreen(AdType type);
    void Remove(AdType type, void (AAdController::*remove)(AdType));
    void ResetShowTime(AdType type);

    /// Runs `work` on the main thread, and then writes the report's debug line.
    void Post(AdType type, int index, std::string_view report, std::function<void()> work = {},
              std::optional<std::string> reason = {});
    void LogReport(AdType type, int index, std::string_view report,
                   const std::optional<std::string>& reason = {}) const;

    bool enable_Debug = true;
    bool appOpen_AutoFocusShow = true;
    /// Asks for one at start-up.
    bool banner_AutoShow = true, native_AutoShow = true;

    /// Fixed at creation.
    std::vector<Ref<AAdController>> adControllers;
    /// The house ads, which fill in for a banner that cannot be shown.
    Ref<AAdController> adController_Offline;
    PerAdType<Slot> slots;
    Kits::Lifeline callbacks;
};

}  // namespace MySystem::PluginSys::IAASys
