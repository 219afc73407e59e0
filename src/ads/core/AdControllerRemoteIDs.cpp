/*
 * Reads and writes a network's remote unit ids as JSON, and looks up one id by ad type and
 * position, falling back to the caller's default.
 */
#include "ads/core/AdControllerRemoteIDs.h"

#include "services/remote/RemoteJson.h"

namespace MySystem::PluginSys::IAASys {

void AdControllerRemoteIDs::Describe(Type<AdControllerRemoteIDs>& type) {
    type.Field("AppOpenIds", &AdControllerRemoteIDs::appOpenIds)
        .Field("BannerIds", &AdControllerRemoteIDs::bannerIds)
        .Field("NativeIds", &AdControllerRemoteIDs::nativeIds)
        .Field("InterstitialIds", &AdControllerRemoteIDs::interstitialIds)
        .Field("RewardedIds", &AdControllerRemoteIDs::rewardedIds)
        .Field("RewardedInterstitialIds", &AdControllerRemoteIDs::rewardedInterstitialIds);
}

std::optional<AdControllerRemoteIDs> AdControllerRemoteIDs::GetAAAdControllerRemoteIDs(std::string_view jsonData) {
    return RemoteSys::ReadRemoteRecord<AdControllerRemoteIDs>(jsonData, "AdControllerRemoteIDs");
}

std::string AdControllerRemoteIDs::GetJsonData(const std::optional<AdControllerRemoteIDs>& remoteIDs) {
    return remoteIDs ? ToJson(*remoteIDs).ToText() : "";
}

std::string AdControllerRemoteIDs::GetAdRemoteId(AdType adType, int remoteId, const std::string& defaultValue) const {
    // Keeps `AdType::None` and values outside the enum away from the indexing below, which would
    // throw.
    if (adType < adTypes.front() || adType > adTypes.back()) return defaultValue;
    // The order must be that of `adTypes`, because the index is worked out from the enum's value.
    const PerAdType<const Ids*> all{&appOpenIds,      &bannerIds,   &nativeIds,
                                    &interstitialIds, &rewardedIds, &rewardedInterstitialIds};
    const Ids& ids = *all[adType];
    // With two ids, position 1 gives the second, while -1, 2 or a missing list gives the default.
    // An entry that is present is returned even when it is empty.
    return ids && remoteId >= 0 && remoteId < std::ssize(*ids) ? (*ids)[remoteId] : defaultValue;
}

}  // namespace MySystem::PluginSys::IAASys
