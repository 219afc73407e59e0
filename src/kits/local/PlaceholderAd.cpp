/*
 * Acts out the life of an ad without a real network: a load that succeeds or fails after a delay,
 * a show, and the notices that follow. Outcomes reach the listeners through the network's courier,
 * not from inside the call that caused them. A full-screen show uses up the load, so each one
 * needs a Load before it, while a banner stays loaded until Unload or a later load without fill.
 * The flags are atomic and the listeners are guarded by a mutex, because parts of the class may be
 * called from any thread.
 */
#include "kits/local/PlaceholderAd.h"

#include "engine/core/Enum.h"
#include "engine/scene/Templates.h"
#include "kits/local/PlaceholderAdView.h"

namespace Kits {

using namespace Engine;

// Both listeners change under one lock, so a reader cannot get a new one paired with an old one.
void PlaceholderAd::SetListeners(AdListener listener, PaidListener paid) {
    const std::lock_guard lock(mutex);
    listeners = {std::move(listener), std::move(paid)};
}

// Returns a copy, so that listeners are called with the mutex free. One that calls SetListeners
// from inside its notice would otherwise deadlock.
PlaceholderAd::Listeners PlaceholderAd::CurrentListeners() const {
    const std::lock_guard lock(mutex);
    return listeners;
}

// The listener is bound when the notice is posted, so a later SetListeners does not redirect
// notices already on their way.
void PlaceholderAd::Post(float delay, const Listeners& to, AdNotice notice) const {
    if (to.notice) network.courier.Post(delay, std::bind_front(to.notice, std::move(notice)));
}

void PlaceholderAd::CountImpression() {
    if (const PaidListener paid = CurrentListeners().paid)
        network.courier.Post(0, std::bind_front(paid, network.settings.revenue));
}

void PlaceholderAd::Load() {
    // While a load is pending, another call does nothing and brings no notice of its own.
    if (isLoading.exchange(true)) return;
    // The weak pointer lets the ad be destroyed during the delay, in which case no notice comes.
    // The fill is read now, so a change to the settings meanwhile affects only the next load.
    network.courier.Post(network.settings.loadDelay, [weak = weak_from_this(), hasFill = network.settings.hasFill] {
        const std::shared_ptr<PlaceholderAd> ad = weak.lock();
        if (!ad) return;
        // A load without fill also clears an ad that an earlier load had made ready.
        ad->isLoaded = hasFill;
        // Cleared before the listener runs, so that a listener can call Load again straight from a
        // failure notice.
        ad->isLoading = false;
        const AdListener listener = ad->CurrentListeners().notice;
        if (listener) listener(hasFill ? AdNotice{AdEvent::Loaded} : AdNotice{AdEvent::LoadFailed, "No fill"});
    });
}

void PlaceholderAd::Show() {
    if (format == AdFormat::Banner) {
        // The network draws a single strip, so the banner shown last takes the place of any other.
        network.banner = weak_from_this();
        // Showing a banner that is already up counts no second impression; Hide or Unload makes
        // the next Show count afresh.
        if (!isShown.exchange(true) && isLoaded) CountImpression();
    } else if (!isLoaded.exchange(false)) {
        // The exchange in the condition both tests and spends the load, so a second Show without a
        // new Load ends here.
        Post(0, CurrentListeners(), {AdEvent::ShowFailed, "No ad is loaded"});
    } else if (network.settings.failsToShow) {
        // The load is already spent at this point, so trying again takes another Load.
        Post(0, CurrentListeners(), {AdEvent::ShowFailed, "The ad could not be presented"});
    } else {
        ShowFullScreen();
    }
}

void PlaceholderAd::ShowFullScreen() {
    using RewardReport = PlaceholderSettings::RewardReport;
    const PlaceholderSettings& settings = network.settings;
    const bool hasReward = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;

    // Holds the ad, so that the show reports its end even when the game has let go of it.
    const auto closed = [ad = shared_from_this(), order = settings.rewardReport](bool isRewardEarned) {
        constexpr float lateRewardDelay = 0.1f;
        // Looked up when the ad closes, so listeners set while it was on screen get the closing
        // notices.
        const Listeners to = ad->CurrentListeners();
        // With an earned reward, BeforeClose posts Rewarded and then Closed. AfterClose posts
        // Closed, with Rewarded 0.1 s later. BeforeAndAfter does both, so the listener hears
        // Rewarded twice for one show.
        if (isRewardEarned && order != RewardReport::AfterClose) ad->Post(0, to, {AdEvent::Rewarded});
        ad->Post(0, to, {AdEvent::Closed});
        if (isRewardEarned && order != RewardReport::BeforeClose) ad->Post(lateRewardDelay, to, {AdEvent::Rewarded});
    };
    PlaceholderAdView& view = Instantiate("ads/placeholder_screen").Require<PlaceholderAdView>();
    // Formats without a reward pass no reward delay, which makes the view report false on closing.
    view.Present(network.name, settings.closeDelay, hasReward ? std::optional(settings.rewardDelay) : std::nullopt,
                 closed);

    Announce(AdEvent::Opened);
    CountImpression();
}

PlaceholderAds::PlaceholderAds(PlaceholderNetwork& network) {
    // Lookup by format uses the enum value less one as the index, so the enumerators must run from
    // 1 without gaps, in order: value 1 is found at index 0.
    for (const Enumerator& format : Enumerators<AdFormat>())
        ads.push_back(std::make_shared<PlaceholderAd>(network, static_cast<AdFormat>(format.value)));
}

}  // namespace Kits
