/*
 * Puts loaded ads on screen and tracks them until they close. Full-screen types go through
 * ShowFullScreen, which tries the current controller and then the whole list; banner and native
 * shows wait in their slot until UpdatePendingShow, run by the manager's frame update, hands them
 * to ShowInline. The controllers' reports update the same slots under the callbacks' lock and post
 * reloads and game notices to the main thread. A reported show uses up the current controller, and
 * only a later load success selects a new one.
 */
#include <algorithm>

#include "ads/core/IAAAPI.h"
#include "ads/core/IAAManager.h"
#include "framework/core/GameRoot.h"
#include "framework/runtime/ThreadingManager.h"

namespace MySystem::PluginSys::IAASys {

namespace {

/// Seconds until a pending show is first tried, unless an ad loads sooner, and between later tries.
constexpr float banner_FirstTry = 15, native_FirstTry = 5, laterTries = 15;

/// Whether the game may show an ad that the player did not ask for.
bool MayShowUnasked() {
    return GameRoot::IsStarted() && !GameRoot::EnableTestMode() && IAAAPI::AdsEnable();
}

}  // namespace

bool IAAManager::CanShow(AdType type) const {
    // Asks the current controller alone. A full-screen show may still succeed after a false here,
    // because it falls back to the others.
    const Ref<AAdController> current = Current(type);
    return current && current->CanShowAd(type);
}

bool IAAManager::IsShowingAdFullScreen() const {
    const auto lock = callbacks.Lock();
    return std::any_of(adTypes.begin(), adTypes.end(),
                       [this](AdType type) { return IsFullScreen(type) && slots[type].showing; });
}

void IAAManager::OnFocusReturn() {
    if (appOpen_AutoFocusShow && !IsShowingAdFullScreen() && IAAAPI::AdsAllow_AppOpen_FocusGame()) AppOpen_Show();
}

bool IAAManager::AppOpen_Show() {
    const Slot& slot = slots[AdType::AppOpen];
    const double elapsed = Time::Unscaled() - slot.lastShowTime;
    // Both intervals must have passed, so the longer one decides. With 15 here and a game
    // parameter of 30, a show at 20 seconds is refused, and so is one at exactly 30.
    return elapsed >= slot.cycelShowTime && elapsed > IAAAPI::AdsParam_AppOpen_CycleShowTime() &&
           AppOpen_ShowImmediately();
}

bool IAAManager::Interstitial_Show() {
    const Slot& slot = slots[AdType::Interstitial];
    return Time::Unscaled() - slot.lastShowTime >= slot.cycelShowTime && Interstitial_ShowImmediately();
}

void IAAManager::Interstitial_ShowTime_Setup(float nextTime) {
    // The new interval starts now: a call with 20 at time 100 allows the next interstitial from
    // 120 on.
    slots[AdType::Interstitial].cycelShowTime = nextTime;
    Interstitial_ShowTime_Reset();
}

void IAAManager::ResetShowTime(AdType type) {
    slots[type].lastShowTime = Time::Unscaled();
}

bool IAAManager::ShowUnasked(AdType type) {
    return MayShowUnasked() && ShowFullScreen(type);
}

bool IAAManager::ShowRewarded(AdType type, int rewardedId) {
    // Stored before the show, because OnRewarded takes the placement from the slot when the reward
    // is reported.
    slots[type].rewardedId = rewardedId;
    if (!GameRoot::EnableTestMode()) return ShowFullScreen(type);
    ThreadingManager::RunOnMainThread([=] { IAAAPI::AdsManager_OnRewarded(type, rewardedId); });
    return true;
}

bool IAAManager::ShowFullScreen(AdType type) {
    const auto lock = callbacks.Lock();
    Slot& slot = slots[type];
    const auto shows = [type](Ref<AAdController> controller) {
        bool hasStarted = false;
        Guarded([&] { hasStarted = controller && controller->ShowAd(type); });
        return hasStarted;
    };

    // Set beforehand, so that it stays clear when a kit reports the failure from inside its show.
    slot.showing = true;
    // The fallback goes through the list in order, stops at the first controller that starts, and
    // may ask the current one a second time. If none starts, all are told to load for a later
    // attempt.
    if (!shows(slot.current) && std::none_of(adControllers.begin(), adControllers.end(), shows)) {
        slot.showing = false;
        Load(type);
        return false;
    }
    // Reached only when a show has started, so a failed attempt does not use up the interval and
    // may be repeated at once.
    ResetShowTime(type);
    GameRoot::DisableFocus();
    return true;
}

void IAAManager::ShowSoon(AdType type) {
    if (!IAAAPI::AdsEnable()) return;
    // Only marks the show as pending; the frame update carries it out.
    slots[type].show = true;
    slots[type].showTime_Cooldown = type == AdType::Banner ? banner_FirstTry : native_FirstTry;
}

bool IAAManager::ShowInline(AdType type) {
    const auto lock = callbacks.Lock();
    Slot& slot = slots[type];
    if (slot.showing || !MayShowUnasked()) return false;
    slot.showing = slot.current && slot.current->ShowAd(type);
    if (slot.showing) return true;

    if (adController_Offline) adController_Offline->ShowAd(type);
    // A controller that held an ad but could not show it is dropped first. The retry is armed only
    // when there was none to drop, which a further failed attempt will find.
    if (!std::exchange(slot.current, nullptr)) {
        // Arms a retry that is due at once.
        slot.loadFailed = true;
        slot.loadFailed_Time = 0;
    }
    return false;
}

void IAAManager::UpdatePendingShow(AdType type) {
    Slot& slot = slots[type];
    // Reading and clearing in one step lets each load success act once. It hides the house ad
    // first and then tries a pending show without waiting for the cooldown.
    if (std::exchange(slot.loadSuccess, false)) {
        Guarded([&] {
            if (adController_Offline) adController_Offline->HideAd(type);
            if (slot.show && ShowInline(type)) slot.show = false;
        });
    }

    if (!slot.show) return;
    // A banner asked for at 0 that loads at 4 is tried at 4. If that fails, the cooldown runs on
    // to the try at about 15, and further tries follow 15 seconds apart.
    slot.showTime_Cooldown -= Time::UnscaledDelta();
    if (slot.showTime_Cooldown > 0) return;
    Guarded([&] {
        slot.show = !ShowInline(type);
        slot.showTime_Cooldown = laterTries;
    });
}

void IAAManager::Remove(AdType type, void (AAdController::*remove)(AdType)) {
    const auto lock = callbacks.Lock();
    // Goes to every controller, as the one on screen need not be the current one, and the house ad
    // may be standing in.
    for (const Ref<AAdController>& controller : adControllers) ((*controller).*remove)(type);
    slots[type].showing = false;
}

bool IAAManager::Native_RegisterSceneObject(NativeAdType nativeAdType, Ref<SceneObject> view) {
    const Ref<AAdController> current = AdController_Native();
    return view && current && current->Native_RegisterSceneobject(nativeAdType, view);
}

void IAAManager::OnShow_Success(AdType type, int index) {
    const auto lock = callbacks.Lock();
    // The ad is used up once shown, so this controller must report a new load before it can be
    // current again.
    slots[type].current = nullptr;
    slots[type].showing = true;
    GameRoot::DisableFocus();
    Post(type, index, "OnShow_Success", [type] { IAAAPI::AdsManager_OnShowSuccess(type); });
}

void IAAManager::OnShow_Failed(AdType type, int index, const std::string& reason) {
    const auto lock = callbacks.Lock();
    slots[type].current = nullptr;
    slots[type].showing = false;
    // The slot changes at once on the reporting thread, while the reload and the notice wait for
    // the main thread. The reason is copied, as the report's reference may be gone by then.
    const auto work = [=, this] {
        Guarded([&] { Load(type); });
        IAAAPI::AdsManager_OnShowFailed(type, reason);
    };
    Post(type, index, "OnShow_Failed", work, reason);
}

void IAAManager::OnClose(AdType type, int index) {
    const auto lock = callbacks.Lock();
    slots[type].showing = false;
    Post(type, index, "OnClose", [=, this] {
        Guarded([&] { Load(type); });
        // Only an interstitial's close is passed on to the game; for rewarded types the notice
        // that matters comes from OnRewarded.
        if (type == AdType::Interstitial) IAAAPI::AdsManager_OnInterstitialClose();
    });
}

void IAAManager::OnRewarded(AdType type, int index) {
    const auto lock = callbacks.Lock();
    slots[type].showing = false;
    // The placement is read when the work runs on the main thread, the same thread on which
    // ShowRewarded writes it.
    Post(type, index, "OnRewarded", [=, this] { IAAAPI::AdsManager_OnRewarded(type, slots[type].rewardedId); });
}

void IAAManager::OnClick() {
    GameRoot::DisableFocus();
}

}  // namespace MySystem::PluginSys::IAASys
