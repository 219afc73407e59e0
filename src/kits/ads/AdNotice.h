#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kits {

enum class AdFormat { AppOpen = 1, Banner, Native, Interstitial, Rewarded, RewardedInterstitial };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Available,    ///< A network that loads by itself has an ad.
    Unavailable,  ///< A network that loads by itself has none.
    Opened,       ///< A full-screen ad is on screen, or the user has opened a banner or a native ad.
    ShowFailed,
    Impression,
    Clicked,
    LeftApplication,
    Rewarded,  ///< May come before or after `Closed`.
    Closed,
};

/// What an ad network tells the game, on any thread.
struct AdNotice {
    AdEvent event = AdEvent::Loaded;
    /// The message of a failure, where the network gives one.
    std::optional<std::string> error;
    std::string unitId;
};

/// Setting a listener replaces the one before it.
using AdListener = std::function<void(const AdNotice&)>;

}  // namespace Kits
