#pragma once

#include "framework/data/IData.h"

namespace MySystem::PluginSys::IAASys {

/// The advertising counters, saved inside the settings record.
class IAAData : public IData {
public:
    static void Describe(Type<IAAData>& type);
    /// The record of the mediation manager.
    static Ref<IAAData> Instance();

    void Initialize() override;

    double totalRevenue = 0;
    /// The revenue since the last threshold event.
    double razuveTroas = 0;
    int interstitial_ShowSuccessCount = 0;
    int rewarded_ShowSuccessCount = 0;
    int rewarded_RewardedCount = 0;
    int rewardedInterstitial_ShowSuccessCount = 0;
    int rewardedInterstitial_RewardedCount = 0;
};

}  // namespace MySystem::PluginSys::IAASys
