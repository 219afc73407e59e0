/*
 * Runs the AdMob ads of one controller: it chooses a unit id for each ad type, starts the kit, and
 * keeps at most one kit object per type in ads. SendRequest builds the object if none is held and
 * loads it; the kit answers through the listeners set in CreateAd, and OnNotice adjusts the event,
 * drops a spent object and passes the event to Report. StartShow then shows what has loaded. A
 * controller with a main one neither starts the kit nor reads the remote ids, so the main one must
 * be initialised before it.
 */
#include "ads/networks/AdMobController.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Host.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/core/PlatformUtilities.h"
#include "framework/runtime/ThreadingManager.h"
#include "kits/Kit.h"
#include "services/remote/RemotePrefs.h"

namespace MySystem::PluginSys::IAASys {

using Kits::AdEvent;
using Kits::IAdMob;

namespace {

constexpr double microValue = 1'000'000;
constexpr double appOpenLifeHours = 4;
constexpr std::array testDeviceId = {"00000000000000000000000000000001", "00000000000000000000000000000002"};
constexpr PerAdType<const char*> formatNames{"App Open",     "Banner",   "Native",
                                             "Interstitial", "Rewarded", "Rewarded Interstitial"};

// The lambda keeps only the pointer, so the text must outlive this call; the callers pass string
// literals. Null, which stands for an event without a name, logs nothing.
void LogNativeCallback(const char* text) {
    if (text) ThreadingManager::RunOnMainThread([text] { Log::Warning(text); });
}

const char* NativeCallbackName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "AdLoader_OnNativeAdLoaded";
        case AdEvent::LoadFailed: return "AdLoader_OnAdFailedToLoad";
        case AdEvent::Opened: return "AdLoader_OnNativeAdOpening";
        case AdEvent::Closed: return "AdLoader_OnNativeAdClosed";
        case AdEvent::Clicked: return "AdLoader_OnNativeAdClicked";
        case AdEvent::Impression: return "AdLoader_OnNativeAdImpression";
        default: return nullptr;
    }
}

/// Whether the kit's object cannot load again after this.
bool IsSpent(AdType type, AdEvent event) {
    // An interstitial is dropped only when it closes on iOS. Elsewhere the same object serves one
    // request after another, and a failed load leaves it in place on every platform.
    if (type == AdType::Interstitial) return event == AdEvent::Closed && PlatformUtilities::IsPlatform_iOS();
    return IsFullScreen(type) &&
           (event == AdEvent::LoadFailed || event == AdEvent::ShowFailed || event == AdEvent::Closed);
}

}  // namespace

void AdMobController::Describe(Type<AdMobController>& type) {
    type.Field("mainAdMobController", &AdMobController::mainAdMobController)
        .Field("isUsedRemote", &AdMobController::isUsedRemote)
        .Field("remoteId", &AdMobController::remoteId)
        .Field("isUsed_NewSDK", &AdMobController::isUsed_NewSDK)
        .Field("enable_TestAd", &AdMobController::enable_TestAd)
        .Field("enable_TestDeviceId", &AdMobController::enable_TestDeviceId)
        .Field("enable_Sameappkey", &AdMobController::enable_Sameappkey)
        .Field("native_LoaderNum", &AdMobController::native_LoaderNum)
        .Field("android_AppId", &AdMobController::android_AppId)
        .Field("android_AppOpen_Id", &AdMobController::android_AppOpen_Id)
        .Field("android_Banner_Id", &AdMobController::android_Banner_Id)
        .Field("android_Native_Id", &AdMobController::android_Native_Id)
        .Field("android_Interstitial_Id", &AdMobController::android_Interstitial_Id)
        .Field("android_Rewarded_Id", &AdMobController::android_Rewarded_Id)
        .Field("android_RewardedInterstitial_Id", &AdMobController::android_RewardedInterstitial_Id)
        .Field("ios_AppId", &AdMobController::ios_AppId)
        .Field("ios_AppOpen_Id", &AdMobController::ios_AppOpen_Id)
        .Field("ios_Banner_Id", &AdMobController::ios_Banner_Id)
        .Field("ios_Native_Id", &AdMobController::ios_Native_Id)
        .Field("ios_Interstitial_Id", &AdMobController::ios_Interstitial_Id)
        .Field("ios_Rewarded_Id", &AdMobController::ios_Rewarded_Id)
        .Field("ios_RewardedInterstitial_Id", &AdMobController::ios_RewardedInterstitial_Id);
}

Task<> AdMobController::TInitialize(int newIndex) {
    isInitialized = false;
    index = newIndex;
    if (isUsedRemote && !mainAdMobController) {
        adControllerRemoteIDs = AdControllerRemoteIDs::GetAAAdControllerRemoteIDs(
            RemoteSys::RemotePrefs::AdController_RemoteIds(AdsControllerName()));
    }
    ChooseUnitIds();

    if (mainAdMobController) {
        const auto lock = Lock();
        // Joining the list comes before reading the flag: if the kit has already started, the list
        // was emptied earlier and the flag tells it; if not, OnKitStarted finds this entry and
        // sets the flag later.
        mainAdMobController->secondaries.emplace_back(this);
        isInitialized = mainAdMobController->isInitialized.load();
        co_return;
    }
    co_await NextFrame();
    Guarded([this] { StartKit(); });
    Kits::Get<IAdMob>().SetMediationTestSuiteListener(
        [] { Log::Info("MediationTestSuite_OnMediationTestSuiteDismissed"); });
}

// Looks one step up and no further, so mainAdMobController must name a main controller: a
// secondary never fills its own ids.
const std::optional<AdControllerRemoteIDs>& AdMobController::IAAAdControllerRemoteIDs() const {
    return mainAdMobController ? mainAdMobController->adControllerRemoteIDs : adControllerRemoteIDs;
}

// Slots are filled by position, so each list must keep the order app open, banner, native,
// interstitial, rewarded, rewarded interstitial. On a platform that is neither Android nor iOS
// each slot gets unexpected_platform, and the remote ids are not consulted.
void AdMobController::ChooseUnitIds() {
    if (PlatformUtilities::IsPlatform_Android() && enable_TestAd) {
        unitIds = {android_Test_AppOpen_Id,      android_Test_Banner_Id,   android_Test_Native_Id,
                   android_Test_Interstitial_Id, android_Test_Rewarded_Id, android_Test_RewardedInterstitial_Id};
    } else if (PlatformUtilities::IsPlatform_Android()) {
        unitIds = {android_AppOpen_Id,      android_Banner_Id,   android_Native_Id,
                   android_Interstitial_Id, android_Rewarded_Id, android_RewardedInterstitial_Id};
    } else if (PlatformUtilities::IsPlatform_iOS() && enable_TestAd) {
        unitIds = {ios_Test_AppOpen_Id,     ios_Test_Banner_Id,   ios_Test_Native_Id,
                   ios_Test_Intersitial_Id, ios_Test_Rewarded_Id, ios_Test_RewardedInterstitial_Id};
    } else if (PlatformUtilities::IsPlatform_iOS()) {
        unitIds = {ios_AppOpen_Id,      ios_Banner_Id,   ios_Native_Id,
                   ios_Interstitial_Id, ios_Rewarded_Id, ios_RewardedInterstitial_Id};
    } else {
        return unitIds.values.fill(unexpected_platform);
    }

    const std::optional<AdControllerRemoteIDs>& remote = IAAAdControllerRemoteIDs();
    // This controller's own isUsedRemote and remoteId count here, even when the lists belong to
    // its main one.
    if (enable_TestAd || !isUsedRemote || !remote) return;
    for (const AdType type : adTypes) unitIds[type] = remote->GetAdRemoteId(type, remoteId, unitIds[type]);
}

void AdMobController::StartKit() {
    IAdMob::Configuration configuration{.sameAppKey = enable_Sameappkey};
    if (enable_TestDeviceId) configuration.testDeviceIds.assign(testDeviceId.begin(), testDeviceId.end());
    Kits::Get<IAdMob>().Start(configuration, Tie([this] { OnKitStarted(); }));
}

void AdMobController::OnKitStarted() {
    isInitialized = true;
    // The list is emptied as it is taken, so a repeated start visits nobody twice. An entry may
    // have become null while it waited.
    for (const Ref<AdMobController>& secondary : std::exchange(secondaries, {})) {
        if (secondary) secondary->isInitialized = true;
    }
}

// Builds a banner, native, interstitial or rewarded object ahead of its request, without loading
// it. Calling this again replaces the one held.
void AdMobController::LoadAdEvents(AdType type) {
    const auto lock = Lock();
    // An ad of these types comes into being only with its request, and one that is held must not be lost.
    if (type != AdType::AppOpen && type != AdType::RewardedInterstitial) CreateAd(type);
}

void AdMobController::CreateAd(AdType type) {
    flags[type].isLoading = false;
    ads[type] = Kits::Get<IAdMob>().CreateAd(
        {FormatOf(type), unitIds[type], PlatformUtilities::IsPortraitOrientation(), native_LoaderNum});
    ads[type]->SetListeners(NoticeListener(type), Tie([this, type](const auto& value) { OnPaid(type, value); }));
}

bool AdMobController::IsReady(AdType type) {
    return ads[type] && ads[type]->IsLoaded();
}

void AdMobController::SendRequest(AdType type) {
    if (!ads[type]) CreateAd(type);
    // Set before Load, because a notice that arrives inside the call may clear it; set afterwards,
    // it would mark a finished load as still running.
    flags[type].isLoading = true;
    // A copy, since a notice from inside the call may release the ad.
    std::shared_ptr(ads[type])->Load();
}

bool AdMobController::AppOpen_IsExpriedAd() const {
    // Exactly 4 hours still counts as fresh; 4 hours and a minute, about 4.02, does not.
    return (Time::LocalNow() - appOpen_LoadTime).TotalHours() > appOpenLifeHours;
}

// Answers whether the ad can go on show. A banner needs only an object, not a finished load, while
// the other types must be ready.
bool AdMobController::StartShow(AdType type) {
    if (type == AdType::Banner) {
        if (!ads[type]) return false;
        flags[type].isLoading = false;
    } else if (!IsReady(type) || (PlatformUtilities::IsPlatform_Editor() && !isUsed_NewSDK)) {
        return false;
    } else if (type == AdType::AppOpen && AppOpen_IsExpriedAd()) {
        // Dropping the stale ad makes the next SendRequest build a new one.
        Release(type);
        return false;
    }
    // A native ad is drawn by the game's own objects.
    if (type != AdType::Native) std::shared_ptr(ads[type])->Show();
    return true;
}

void AdMobController::HideBanner() {
    if (!ads[AdType::Banner]) return;
    ads[AdType::Banner]->Hide();
    // OnNotice comes through here when a banner has loaded, so this also marks the end of that
    // load.
    flags[AdType::Banner].isLoading = false;
}

void AdMobController::Release(AdType type) {
    ads[type] = nullptr;
    flags[type].isLoading = false;
}

void AdMobController::OnNotice(AdType type, const Kits::AdNotice& notice) {
    AdEvent event = notice.event;
    if (type == AdType::AppOpen && event == AdEvent::Loaded) appOpen_LoadTime = Time::LocalNow();
    // The kit would show a banner as soon as it has loaded, but that is for the manager to say.
    if (type == AdType::Banner && event == AdEvent::Loaded) HideBanner();
    if (type == AdType::Banner && event == AdEvent::Opened) event = AdEvent::Clicked;
    // Done before Report, so that a request made in answer to it would build a fresh ad and not
    // have it dropped here.
    if (IsSpent(type, event)) Release(type);

    Report(type, event, notice.error.value_or(""));
    if (type == AdType::Native) LogNativeCallback(NativeCallbackName(event));
}

void AdMobController::OnPaid(AdType type, const std::optional<Kits::AdMobValue>& value) {
    // The kit counts in millionths: 2500 micros become 2500 / 1000000 = 0.0025 of the currency.
    // Without a value nothing is reported, though a native ad still logs the callback.
    if (value)
        ReportRevenue({.format = formatNames[type],
                       .currency = value->currencyCode,
                       .value = static_cast<double>(value->micros) / microValue});
    if (type == AdType::Native) LogNativeCallback("NativeAd_OnPaidEvent");
}

// Fills view with one part of the loaded native ad and registers it with the kit. A missing view
// or ad gives false at once; a type outside the range also gives false, but is logged.
bool AdMobController::Native_RegisterSceneobject(NativeAdType nativeAdType, Ref<SceneObject> view) {
    const auto lock = Lock();
    if (!view || !IsReady(AdType::Native)) return false;
    // The kit finds clicks by the collider.
    if (!view->GetComponent<Collider>()) view->AddComponent<BoxCollider>();

    bool result = false;
    if (nativeAdType >= NativeAdType::Icon && nativeAdType <= NativeAdType::AdvertiserText) {
        // The cast relies on both enums giving the same part the same number, from Icon to
        // AdvertiserText.
        const auto asset = static_cast<Kits::NativeAsset>(nativeAdType);
        const std::string content = ads[AdType::Native]->Content(asset);
        // Parts up to AdChoicesLogo have a texture's key as their content, the later ones text. A
        // view without the matching component is not filled but is still registered.
        if (nativeAdType <= NativeAdType::AdChoicesLogo) {
            if (const auto image = view->GetComponent<UiImage>()) image->texture = Assets::Load<Texture>(content);
        } else if (const auto label = view->GetComponent<UiText>()) {
            label->SetText(content);
        }
        result = ads[AdType::Native]->Register(asset, view);
    }
    Log_Native_Register(nativeAdType, result);
    return result;
}

void AdMobController::OnClick_AdInspectorBt() {
    Kits::Get<IAdMob>().OpenAdInspector([](const std::optional<std::string>& error) {
        if (error) Log::Error(*error);
    });
}

void AdMobController::OnClick_MediationTestSuiteShowBt() {
    const Host& host = Host::Current();
    if (!host.isDevelopmentBuild || !host.isDeveloperConsoleVisible)
        return Log::Error("isDevelopmentBuild && isDeveloperConsoleVisible == false");
    Kits::Get<IAdMob>().ShowMediationTestSuite();
}

}  // namespace MySystem::PluginSys::IAASys
