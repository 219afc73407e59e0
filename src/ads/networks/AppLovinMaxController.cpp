/*
 * Passes requests, shows and notices between the common ad controller and the AppLovin MAX kit,
 * naming each ad by its format and unit id. TInitialize picks the ids and starts the kit, and
 * OnKitStarted then sets the listeners for every served type. From there SendRequest starts a
 * load, the kit's answer comes back to OnNotice, which chooses the reason text for Report, and
 * StartShow shows what the kit calls ready.
 */
#include "ads/networks/AppLovinMaxController.h"

#include "engine/platform/Screen.h"
#include "framework/core/PlatformUtilities.h"
#include "kits/Kit.h"
#include "kits/ads/IAppLovinMax.h"

namespace MySystem::PluginSys::IAASys {

using Kits::AdEvent;

namespace {

// A black whose fourth component is 175 / 255, about 0.69.
constexpr Color bannerBackground{0, 0, 0, 175 / 255.0f};

Kits::IAppLovinMax& Max() {
    return Kits::Get<Kits::IAppLovinMax>();
}

/// Some failures are reported with the kit's message, and the others with the unit id.
bool ReasonIsMessage(AdType type, AdEvent event) {
    // An interstitial that fails to load gives its unit id, and one that fails to show gives the
    // message. A rewarded ad gives the unit id both times, a rewarded interstitial the message
    // both times.
    return type == AdType::RewardedInterstitial || (event == AdEvent::ShowFailed && type != AdType::Rewarded);
}

}  // namespace

void AppLovinMaxController::Describe(Type<AppLovinMaxController>& type) {
    type.Field("maxSdkKey", &AppLovinMaxController::maxSdkKey)
        .Field("android_appOpenAdUnitId", &AppLovinMaxController::android_appOpenAdUnitId)
        .Field("android_bannerAdUnitId", &AppLovinMaxController::android_bannerAdUnitId)
        .Field("android_interstitialAdUnitId", &AppLovinMaxController::android_interstitialAdUnitId)
        .Field("android_rewardedAdUnitId", &AppLovinMaxController::android_rewardedAdUnitId)
        .Field("android_rewardedInterstitialAdUnitId", &AppLovinMaxController::android_rewardedInterstitialAdUnitId)
        .Field("android_mRecAdUnitId", &AppLovinMaxController::android_mRecAdUnitId)
        .Field("ios_appOpenAdUnitId", &AppLovinMaxController::ios_appOpenAdUnitId)
        .Field("ios_bannerAdUnitId", &AppLovinMaxController::ios_bannerAdUnitId)
        .Field("ios_interstitialAdUnitId", &AppLovinMaxController::ios_interstitialAdUnitId)
        .Field("ios_rewardedAdUnitId", &AppLovinMaxController::ios_rewardedAdUnitId)
        .Field("ios_rewardedInterstitialAdUnitId", &AppLovinMaxController::ios_rewardedInterstitialAdUnitId)
        .Field("ios_mRecAdUnitId", &AppLovinMaxController::ios_mRecAdUnitId);
}

// Filled by position. The empty third slot is the native one, so HasUnitId answers false for it.
PerAdType<std::string> AppLovinMaxController::AndroidUnitIds() const {
    return {android_appOpenAdUnitId,      android_bannerAdUnitId,   "",
            android_interstitialAdUnitId, android_rewardedAdUnitId, android_rewardedInterstitialAdUnitId};
}

Task<> AppLovinMaxController::TInitialize(int newIndex) {
    isInitialized = false;
    index = newIndex;
    if (PlatformUtilities::IsPlatform_Android()) {
        unitIds = AndroidUnitIds();
    } else if (PlatformUtilities::IsPlatform_iOS()) {
        unitIds = {ios_appOpenAdUnitId,      ios_bannerAdUnitId,   "",
                   ios_interstitialAdUnitId, ios_rewardedAdUnitId, ios_rewardedInterstitialAdUnitId};
    }
    co_await NextFrame();
    Max().Start(maxSdkKey, Tie([this] { OnKitStarted(); }));
}

void AppLovinMaxController::OnKitStarted() {
    // The exchange returns the earlier value, so a second start notice ends here and does not set
    // the listeners again.
    if (isInitialized.exchange(true)) return;
    for (const AdType type : adTypes) LoadAdEvents(type);
}

// Sets the listeners but loads nothing. A payment notice without info is not reported.
void AppLovinMaxController::LoadAdEvents(AdType type) {
    if (!Serves(type)) return;
    const auto paid = [this](const std::optional<Kits::MaxAdInfo>& info) {
        if (!info) return;
        ReportRevenue({.source = info->networkName,
                       .unitName = info->unitId,
                       .format = info->format,
                       .currency = AdRevenueInfo::dollarCode,
                       .value = info->revenue,
                       .placement = info->placement});
    };
    const auto lock = Lock();
    flags[type].isLoading = false;
    Max().SetListeners(FormatOf(type), NoticeListener(type), Tie(paid));
}

bool AppLovinMaxController::IsReady(AdType type) {
    return Max().IsReady(FormatOf(type), unitIds[type]);
}

void AppLovinMaxController::SendRequest(AdType type) {
    flags[type].isLoading = true;
    if (type != AdType::Banner) return Max().Load(FormatOf(type), unitIds[type]);
    // The width is the screen's at the time of the request.
    Max().CreateBanner(unitIds[type], bannerBackground, static_cast<float>(Screen::Size().x));
    // Inside the editor the kit never reports on a banner.
    if (PlatformUtilities::IsPlatform_Editor()) Report(type, AdEvent::Loaded);
}

bool AppLovinMaxController::StartShow(AdType type) {
    // A banner goes to Show without a readiness check. True means that the kit was asked, not that
    // the ad appeared.
    if (type != AdType::Banner && !IsReady(type)) return false;
    Max().Show(FormatOf(type), unitIds[type]);
    return true;
}

void AppLovinMaxController::HideBanner() {
    Max().HideBanner(unitIds[AdType::Banner]);
    flags[AdType::Banner].isLoading = false;
}

void AppLovinMaxController::Release(AdType type) {
    // Only a banner is destroyed; for the other types the call does nothing.
    if (type == AdType::Banner) Max().DestroyBanner(unitIds[type]);
}

void AppLovinMaxController::OnNotice(AdType type, const Kits::AdNotice& notice) {
    Report(type, notice.event, ReasonIsMessage(type, notice.event) ? notice.error.value_or("") : notice.unitId);
}

void AppLovinMaxController::OnClick_AppLovinMaxDebuggerBt() {
    Max().ShowMediationDebugger();
}

}  // namespace MySystem::PluginSys::IAASys
