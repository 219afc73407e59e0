/*
 * Registers the counters under fixed field names, gives them starting values in Initialize, and
 * hands out the live record by way of the manager whose data it is, so no second copy is kept
 * here.
 */
#include "ads/core/IAAData.h"

#include "ads/core/IAAManager.h"

namespace MySystem::PluginSys::IAASys {

void IAAData::Describe(Type<IAAData>& type) {
    type.Base<IData>()
        .Field("TotalRevenue", &IAAData::totalRevenue)
        .Field("RazuveTroas", &IAAData::razuveTroas)
        .Field("Interstitial_ShowSuccessCount", &IAAData::interstitial_ShowSuccessCount)
        .Field("Rewarded_ShowSuccessCount", &IAAData::rewarded_ShowSuccessCount)
        .Field("Rewarded_RewardedCount", &IAAData::rewarded_RewardedCount)
        .Field("RewardedInterstitial_ShowSuccessCount", &IAAData::rewardedInterstitial_ShowSuccessCount)
        .Field("RewardedInterstitial_RewardedCount", &IAAData::rewardedInterstitial_RewardedCount);
}

Ref<IAAData> IAAData::Instance() {
    return DataOf<IAAManager>();
}

void IAAData::Initialize() {
    totalRevenue = razuveTroas = 0;
    interstitial_ShowSuccessCount = rewarded_ShowSuccessCount = rewardedInterstitial_ShowSuccessCount = 0;
    // The base's own initialization comes last, once the counters above hold their starting
    // values.
    IData::Initialize();
}

}  // namespace MySystem::PluginSys::IAASys
