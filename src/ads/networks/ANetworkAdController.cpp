/*
 * Carries out loading and showing for an ad network's adapter, and keeps the flags of each ad type
 * in step with the kit's notices. A load waits in TLoadAd for the kit's start, then reports an ad
 * already held or sends a request. Notices reach the adapter's OnNotice, and those passed to
 * Report update the flags before the manager hears of them.
 */
#include "ads/networks/ANetworkAdController.h"

namespace MySystem::PluginSys::IAASys {

using Kits::AdEvent;

void ANetworkAdController::LoadAd(AdType type) {
    if (Serves(type) && !flags[type].waitInit) Start(TLoadAd(type));
}

Task<> ANetworkAdController::TLoadAd(AdType type) {
    Flags& own = flags[type];
    own.waitInit = true;
    co_await Until([this] { return isInitialized.load(); });
    own.waitInit = false;

    // Taken only after the wait; held across it, the lock would keep out its other users until the
    // kit had started.
    const auto lock = Lock();
    if (!HasUnitId(type)) {
        Log_LoadFailed(fmt::format("{}_LoadAd", EnumName(type)));
    } else if (!own.isLoading && IsFullScreen(type) && IsReady(type)) {
        // An ad already held counts as a successful load, so the manager gets its answer without a
        // new request.
        GetIAAManager().OnLoad_Success(type, index);
    } else if (!own.isLoading && !own.loaded) {
        // While a request is out, a further load sends nothing, and the notice of the first one
        // answers for both.
        SendRequest(type);
    }
}

bool ANetworkAdController::ShowAd(AdType type) {
    const auto lock = Lock();
    return isInitialized && Serves(type) && StartShow(type);
}

void ANetworkAdController::HideAd(AdType type) {
    const auto lock = Lock();
    if (isInitialized && type == AdType::Banner) HideBanner();
}

void ANetworkAdController::DestroyAd(AdType type) {
    const auto lock = Lock();
    if (!isInitialized || !Serves(type)) return;
    Release(type);
    // Clearing both flags lets the next load send a request at once. Full-screen types keep
    // isLoading, so a request still out goes on blocking a second one.
    if (!IsFullScreen(type)) flags[type].isLoading = flags[type].loaded = false;
}

Kits::AdListener ANetworkAdController::NoticeListener(AdType type) {
    return Tie([this, type](const Kits::AdNotice& notice) { OnNotice(type, notice); });
}

void ANetworkAdController::Report(AdType type, AdEvent event, const std::string& reason) {
    if (event == AdEvent::Loaded || event == AdEvent::LoadFailed) {
        // Cleared before the manager is told, so that a load it starts in response is not taken
        // for a duplicate.
        flags[type].isLoading = false;
        // This stays false for full-screen types, for which TLoadAd asks IsReady instead.
        flags[type].loaded = event == AdEvent::Loaded && !IsFullScreen(type);
        if (event == AdEvent::Loaded) return GetIAAManager().OnLoad_Success(type, index);
        return GetIAAManager().OnLoad_Failed(type, index, reason);
    }
    IsFullScreen(type) ? ReportFullScreen(type, event, reason) : ReportInline(type, event);
}

void ANetworkAdController::ReportInline(AdType type, AdEvent event) {
    const bool isBannerClick = type == AdType::Banner && event == AdEvent::Clicked;
    const bool isSpent = event == AdEvent::Opened || event == AdEvent::Closed || event == AdEvent::LeftApplication;
    // A click alone uses up a banner but not a native ad, which stays held until it is opened,
    // closed or left for another application.
    if (isBannerClick || isSpent) flags[type].loaded = false;
    if (event == AdEvent::Clicked) GetIAAManager().OnClick();
}

void ANetworkAdController::ReportFullScreen(AdType type, AdEvent event, const std::string& reason) {
    bool& isLoading = flags[type].isLoading;
    if (event == AdEvent::Opened) {
        isLoading = false;
        GetIAAManager().OnShow_Success(type, index);
    } else if (event == AdEvent::ShowFailed) {
        isLoading = false;
        GetIAAManager().OnShow_Failed(type, index, reason);
    } else if (event == AdEvent::Closed) {
        // For rewarded types the flag is left as it is, so a request sent between opening and
        // closing still counts as out.
        if (!IsRewarded(type)) isLoading = false;
        GetIAAManager().OnClose(type, index);
    } else if (event == AdEvent::Rewarded && IsRewarded(type)) {
        Success(type);
    }
}

void ANetworkAdController::ReportRevenue(AdRevenueInfo revenue) {
    // The parameter is a copy, so filling in these two fields leaves the caller's record
    // unchanged.
    revenue.adControllerType = GetAdControllerType();
    revenue.platform = AdsControllerName();
    GetIAAManager().AdController_OnAdRevenue(revenue);
}

}  // namespace MySystem::PluginSys::IAASys
