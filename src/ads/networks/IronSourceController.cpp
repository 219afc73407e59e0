/*
 * Connects the ironSource kit to the common ad controller, for three ad formats addressed by
 * format alone. TInitialize starts the kit, sets the listeners and sets isInitialized without
 * waiting for an answer. Banner and interstitial notices go from OnNotice almost directly to
 * Report, while rewarded ones pass through OnRewardedNotice, which uses isLoading to tell an
 * awaited video from an unasked one.
 */
#include "ads/networks/IronSourceController.h"

#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "framework/core/PlatformUtilities.h"
#include "kits/Kit.h"
#include "kits/ads/IIronSource.h"

namespace MySystem::PluginSys::IAASys {

using Kits::AdEvent;

namespace {

/// Pixels.
constexpr int bannerHeight = 90;

Kits::IIronSource& IronSource() {
    return Kits::Get<Kits::IIronSource>();
}

}  // namespace

void IronSourceController::Describe(Type<IronSourceController>& type) {
    type.Field("appKey", &IronSourceController::appKey);
}

Task<> IronSourceController::TInitialize(int newIndex) {
    isInitialized = false;
    index = newIndex;
    co_await NextFrame();

    // Kept in a guard of its own, apart from the start, and run first so that the user id is set
    // when the kit starts.
    Guarded<EngineError>([] {
        IronSource().SetUserId(Host::Current().deviceId);
        IronSource().TrackNetworkState();
    });
    Guarded([this] {
        IronSource().Start(Preferences::GetString("Ironsource_Appkey", appKey));
        IronSource().ValidateIntegration();
    });
    for (const AdType type : adTypes) LoadAdEvents(type);
    // The kit does not say when it has started.
    isInitialized = !PlatformUtilities::IsPlatform_Editor();

    // One listener covers all formats, unlike the listeners by type above. An impression without a
    // revenue figure is reported with 0.
    IronSource().SetImpressionListener(Tie([this](const std::optional<Kits::IronSourceImpression>& impression) {
        if (!impression) return;
        ReportRevenue({.source = impression->adNetwork,
                       .unitName = impression->instanceName,
                       .format = impression->adUnit,
                       .currency = AdRevenueInfo::dollarCode,
                       .value = impression->revenue.value_or(0),
                       .placement = impression->placement});
    }));
}

void IronSourceController::OnPause(bool isPaused) {
    IronSource().SetPaused(isPaused);
}

bool IronSourceController::Serves(AdType type) const {
    return type == AdType::Banner || type == AdType::Interstitial || type == AdType::Rewarded;
}

void IronSourceController::LoadAdEvents(AdType type) {
    if (!Serves(type)) return;
    const auto lock = Lock();
    // A banner's load under way is left as it is.
    if (type != AdType::Banner) flags[type].isLoading = false;
    IronSource().SetListener(FormatOf(type), NoticeListener(type));
}

bool IronSourceController::IsReady(AdType type) {
    return IronSource().IsReady(FormatOf(type));
}

// For a rewarded video this only raises the flag, which OnRewardedNotice later checks before it
// reports the end of a load.
void IronSourceController::SendRequest(AdType type) {
    flags[type].isLoading = true;
    if (type == AdType::Banner) IronSource().LoadBanner(Screen::Size().x, bannerHeight);
    if (type == AdType::Interstitial) IronSource().LoadInterstitial();
}

bool IronSourceController::StartShow(AdType type) {
    if (type == AdType::Banner) {
        flags[type].isLoading = false;
    } else if (!IsReady(type)) {
        return false;
    }
    IronSource().Show(FormatOf(type));
    return true;
}

void IronSourceController::HideBanner() {
    IronSource().HideBanner();
}

void IronSourceController::Release(AdType type) {
    if (type == AdType::Banner) IronSource().DestroyBanner();
}

void IronSourceController::OnNotice(AdType type, const Kits::AdNotice& notice) {
    if (type == AdType::Rewarded) return OnRewardedNotice(notice);
    // A banner's Opened is dropped; its other notices, and all those of an interstitial, go to
    // Report.
    if (type != AdType::Banner || notice.event != AdEvent::Opened)
        Report(type, notice.event, notice.error.value_or(""));
}

void IronSourceController::OnRewardedNotice(const Kits::AdNotice& notice) {
    // What the kit announces counts only as the end of a load that the manager has asked for.
    const auto endLoad = [this](AdEvent outcome, const std::string& reason) {
        if (flags[AdType::Rewarded].isLoading) Report(AdType::Rewarded, outcome, reason);
    };
    switch (notice.event) {
        case AdEvent::Available:
        case AdEvent::Loaded: return endLoad(AdEvent::Loaded, "");
        // With isLoading set, Unavailable is reported as LoadFailed with the reason
        // "AdUnavailable"; with it clear, nothing is reported.
        case AdEvent::Unavailable: return endLoad(AdEvent::LoadFailed, "AdUnavailable");
        case AdEvent::LoadFailed: return endLoad(AdEvent::LoadFailed, notice.error.value_or("AdLoadFailed"));
        // Events that do not end a load are passed on whether or not isLoading is set.
        default: return Report(AdType::Rewarded, notice.event, notice.error.value_or("AdShowFailed"));
    }
}

}  // namespace MySystem::PluginSys::IAASys
