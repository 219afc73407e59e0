#pragma once

#include "ads/core/AdType.h"
#include "framework/core/Prelude.h"

namespace MySystem::PluginSys::IAASys {

/// The remotely configured unit ids of one network. Several controllers of that network each take their own entry.
struct AdControllerRemoteIDs {
    using Ids = std::optional<std::vector<std::string>>;

    static void Describe(Type<AdControllerRemoteIDs>& type);

    /// Nothing for an empty text, and for one that cannot be read, which is logged.
    static std::optional<AdControllerRemoteIDs> GetAAAdControllerRemoteIDs(std::string_view jsonData);
    /// Empty for no record.
    static std::string GetJsonData(const std::optional<AdControllerRemoteIDs>& remoteIDs);

    std::string GetAdRemoteId(AdType adType, int remoteId, const std::string& defaultValue) const;

    Ids appOpenIds, bannerIds, nativeIds, interstitialIds, rewardedIds, rewardedInterstitialIds;
};

}  // namespace MySystem::PluginSys::IAASys
