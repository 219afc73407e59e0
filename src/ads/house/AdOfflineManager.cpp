/*
 * Chooses which promoted app shows its banner, icon or rewarded view, and turns clicks and
 * closings on those views into store pages and events. The static handles check that the instance
 * is ready and then call its methods. A show goes through Choose, which walks the app list from a
 * cursor kept for that kind of view. A rewarded show also pauses the game, and the closing of the
 * view comes back through Resume, which lifts that pause and raises the event.
 */
#include "ads/house/AdOfflineManager.h"

#include "ads/core/IAAAPI.h"
#include "engine/ui/UiImage.h"
#include "framework/core/GameRoot.h"
#include "framework/core/PlatformUtilities.h"
#include "framework/core/StoreSettings.h"
#include "framework/runtime/TimeSpeedManager.h"

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

namespace {
// The accessors below reach these without the manager's instance, so a handler can subscribe
// before the manager exists.
struct HouseEvents {
    Event<> bannerClosed, interstitialClosed, rewardedClosed, rewarded;
};
}  // namespace

Event<>& AdOfflineManager::Banner_OnClose() {
    return AppLocal<HouseEvents>().bannerClosed;
}
Event<>& AdOfflineManager::Interstitial_OnClose() {
    return AppLocal<HouseEvents>().interstitialClosed;
}
Event<>& AdOfflineManager::Rewaded_OnClose() {
    return AppLocal<HouseEvents>().rewardedClosed;
}
Event<>& AdOfflineManager::Rewaded_OnReward() {
    return AppLocal<HouseEvents>().rewarded;
}

void AdOfflineManager::Describe(Type<AdOfflineManager>& type) {
    type.Field("canvas_Trans", &AdOfflineManager::canvas_Trans)
        .Field("bannerZone_Img", &AdOfflineManager::bannerZone_Img)
        .Field("adOfflineObjects", &AdOfflineManager::adOfflineObjects)
        .Field("banner_OfflineOnly", &AdOfflineManager::banner_OfflineOnly)
        .Field("interstitial_OfflineOnly", &AdOfflineManager::interstitial_OfflineOnly)
        .Field("reward_OfflineOnly", &AdOfflineManager::reward_OfflineOnly);
}

void AdOfflineManager::Banner_HideAd_Handle() {
    if (IsReady()) Instance()->Banner_HideAd();
}

void AdOfflineManager::Banner_DestroyAd_Handle() {
    if (IsReady()) Instance()->Banner_DestroyAd();
}

void AdOfflineManager::Icon_HideAd_Handle(AdOffline_IconType iconType) {
    if (IsReady()) Instance()->Icon_HideAd(iconType);
}

void AdOfflineManager::Icon_HideAds_Handle() {
    if (IsReady()) Instance()->Icon_HideAds();
}

void AdOfflineManager::OnFirstFrame() {
    if (isInitialized) return;
    // An app's place in the list becomes its number, and clicks come back with that number, so the
    // list must keep its order from here on.
    for (int i = 0; i < std::ssize(adOfflineObjects); ++i) adOfflineObjects[i].LateStart(i);
    Start(TShowBannerZone());
    // From here the handles answer, although the templates may still be loading. An app whose view
    // has not arrived refuses the show, and the search moves on to the next one.
    isInitialized = true;
    CheckAdsOffline_Avaliable();
}

Task<> AdOfflineManager::TShowBannerZone() {
    if (!bannerZone_Img) co_return;
    // Hidden before the wait, so that the backdrop does not appear for a player who has ads
    // switched off.
    bannerZone_Img->SetEnabled(false);
    // The player's switch is not known before the settings have been loaded.
    co_await Until([] { return !GameRoot::Exists() || GameRoot::IsStarted(); });
    bannerZone_Img->SetEnabled(IAAAPI::AdsEnable());
}

void AdOfflineManager::OnFocus(bool hasFocus) {
    // An app may have been installed or removed while the player was away, for instance after
    // following a store link.
    if (hasFocus) CheckAdsOffline_Avaliable();
}

// Only the flags change here. A view already on screen stays up, and the new value counts from the
// next show.
void AdOfflineManager::CheckAdsOffline_Avaliable() {
    for (AdOfflineObject& app : adOfflineObjects)
        app.isInstalled = PlatformUtilities::IsApplicationInstalled(app.packageName);
}

void AdOfflineManager::DestroyAd() {
    for (AdOfflineObject& app : adOfflineObjects) app.Unload();
    Banner_DestroyAd();
}

template <class Show, class Hide>
bool AdOfflineManager::Choose(Cursor& cursor, Show show, Hide hide) {
    // With three apps and the cursor at 2, the places are tried in the order 2, 0, 1. If 2 is
    // installed and 0 can be shown, the cursor moves to 0, and 2 and 1 are hidden. If none can be
    // shown, all are hidden and the cursor stays at 2. An empty list never enters the loop, so
    // there is no division by zero.
    const int start = cursor.index, count = static_cast<int>(adOfflineObjects.size());
    bool hasShown = false;
    for (int step = 0; step < count; ++step) {
        const int place = (start + step) % count;
        // The flag is tested first, so that once one app is shown the later ones are hidden
        // without being asked to show.
        if (!hasShown && std::invoke(show, adOfflineObjects[place])) {
            hasShown = true;
            ++cursor.showCount;
            if (std::exchange(cursor.index, place) != place) cursor.showTime = Time::Now();
        } else {
            std::invoke(hide, adOfflineObjects[place]);
        }
    }
    return hasShown;
}

bool AdOfflineManager::Banner_ShowAd() {
    // A refusal here skips Choose, so neither the cursor nor any view is touched.
    if (banner_OfflineOnly && IAAAPI::Internetable()) return false;
    return Choose(bannerObj, &AdOfflineObject::Banner_ShowAd, &AdOfflineObject::Banner_HideAd);
}

void AdOfflineManager::Banner_HideAd() {
    for (AdOfflineObject& app : adOfflineObjects) app.Banner_HideAd();
}

void AdOfflineManager::Banner_DestroyAd() {
    if (bannerZone_Img) bannerZone_Img->SetEnabled(false);
}

bool AdOfflineManager::Icon_ShowAd(AdOffline_IconType iconType) {
    // One cursor serves all icon types, so the app chosen for one screen is the first one tried
    // for the next.
    const auto show = [=](AdOfflineObject& app) { return app.Icon_ShowAd(iconType); };
    return Choose(iconObj, show, [=](AdOfflineObject& app) { app.Icon_HideAd(iconType); });
}

void AdOfflineManager::Icon_HideAd(AdOffline_IconType iconType) {
    for (AdOfflineObject& app : adOfflineObjects) app.Icon_HideAd(iconType);
}

void AdOfflineManager::Icon_HideAds() {
    for (AdOfflineObject& app : adOfflineObjects) app.Icon_HideAds();
}

bool AdOfflineManager::Reward_ShowAd() {
    if (reward_OfflineOnly && !IAAAPI::Internetable()) return false;
    // The hide step is empty on purpose of the pause: a view taken down by HideAd raises no event
    // and so would never reach Resume.
    if (!Choose(rewardObj, &AdOfflineObject::Reward_ShowAd, [](AdOfflineObject&) {})) return false;
    // Choose renews this time only when the app changes, whereas here every show counts.
    rewardObj.showTime = Time::Now();
    // Through the owner of the time scale, so that a focus lost and regained under the video does not start the game
    // again beneath it. A second show on top of the first leaves the pause as the first one found it.
    if (!std::exchange(hasStoppedTime, true)) {
        if (const Ref<TimeSpeedManager> speed = TimeSpeedManager::Instance()) {
            wasPausing = speed->IsPausing();
            speed->PauseTimeScale(true);
        }
    }
    return true;
}

// The pause is lifted before the event is raised, so a subscriber finds the time scale already
// restored and can start another show that stops it anew. The first closing clears hasStoppedTime,
// so a second one raises its event without touching the time.
void AdOfflineManager::Resume(Event<>& closed) {
    // A game that was paused before the video stays paused after it.
    if (std::exchange(hasStoppedTime, false) && !wasPausing) {
        if (const Ref<TimeSpeedManager> speed = TimeSpeedManager::Instance()) speed->PauseTimeScale(false);
    }
    closed.Raise();
}

void AdOfflineManager::OpenStorePage(int index, const char* logText) {
    if (!IsInRange(index, static_cast<int>(adOfflineObjects.size()))) return;
    const std::string& packageName = adOfflineObjects[index].packageName;
    if (packageName.empty()) return;
    GameRoot::OpenURL(StoreSettings::PageOf(packageName));
    Log::Info("{}{}", logText, packageName);
}

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
