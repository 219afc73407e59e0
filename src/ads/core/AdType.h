/*
 * Defines the kinds of ad and a small array with one slot for each, indexed by the kind itself.
 */
#pragma once

#include <array>
#include <cstddef>

#include "services/analytics/AdRevenueInfo.h"

namespace MySystem::PluginSys::IAASys {

// The order matters: `PerAdType` computes its slot from these values, and the status event casts
// them to its own type.
enum class AdType { None, AppOpen, Banner, Native, Interstitial, Rewarded, RewardedInterstitial };

/// The views of a native ad.
enum class NativeAdType { None, Icon, AdChoicesLogo, HeadlineText, BodyText, CallToActionText, AdvertiserText };

inline constexpr std::array adTypes = {AdType::AppOpen,      AdType::Banner,   AdType::Native,
                                       AdType::Interstitial, AdType::Rewarded, AdType::RewardedInterstitial};

// Defined by exclusion, so `None` counts as full screen too.
constexpr bool IsFullScreen(AdType type) {
    return type != AdType::Banner && type != AdType::Native;
}
constexpr bool IsRewarded(AdType type) {
    return type == AdType::Rewarded || type == AdType::RewardedInterstitial;
}

/// One `T` for each of `adTypes`, in that order. Indexing with `AdType::None` throws.
template <class T>
struct PerAdType {
    // `Banner` is 2 and so takes slot 1. `None` is 0, which wraps round to a huge index that `at`
    // rejects.
    T& operator[](AdType type) { return values.at(static_cast<size_t>(type) - 1); }
    const T& operator[](AdType type) const { return values.at(static_cast<size_t>(type) - 1); }

    std::array<T, adTypes.size()> values{};
};

}  // namespace MySystem::PluginSys::IAASys
