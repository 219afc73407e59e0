#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "kits/ads/AdNotice.h"
#include "kits/local/PlaceholderNetwork.h"

namespace Kits {

/// One ad unit, held by a `shared_ptr`. `Load` and `Show` are for the main thread, the rest for any.
class PlaceholderAd : public std::enable_shared_from_this<PlaceholderAd> {
public:
    using PaidListener = std::function<void(double dollars)>;

    PlaceholderAd(PlaceholderNetwork& network, AdFormat format) : network(network), format(format) {}

    void SetListeners(AdListener listener, PaidListener paid);
    void Load();
    bool IsLoaded() const { return isLoaded; }
    void Show();
    void Hide() { isShown = false; }
    void Unload() { isShown = isLoaded = false; }
    bool IsOnScreen() const { return isShown && isLoaded; }

    /// Has the listener hear of something that the user did, such as a click.
    void Announce(AdEvent event) { Post(0, CurrentListeners(), {event}); }
    /// Pays for an impression.
    void CountImpression();

private:
    struct Listeners {
        AdListener notice;
        PaidListener paid;
    };

    Listeners CurrentListeners() const;
    void Post(float delay, const Listeners& to, AdNotice notice) const;
    void ShowFullScreen();

    PlaceholderNetwork& network;
    const AdFormat format;
    std::atomic<bool> isLoading = false, isLoaded = false, isShown = false;
    mutable std::mutex mutex;
    Listeners listeners;
};

/// One ad of each format, for a network that keeps its ads to itself.
class PlaceholderAds {
public:
    explicit PlaceholderAds(PlaceholderNetwork& network);
    PlaceholderAd& operator[](AdFormat format) const { return *ads.at(static_cast<size_t>(format) - 1); }

private:
    std::vector<std::shared_ptr<PlaceholderAd>> ads;
};

}  // namespace Kits
