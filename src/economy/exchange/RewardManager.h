#pragma once

#include "economy/exchange/RewardInfoPack.h"
#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/IGameFoundationController.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameCoreSys::GameFoundation::Reward {

/// Grants currencies and items. Until the economy has started, it logs and refuses.
class RewardManager : public ASingleton<RewardManager>, public Interface::IGameFoundationController {
public:
    using OnRewardedHandler = Event<std::string_view, const ExchangeInfos&>;

    static CatalogList<RewardInfoAsset> RewardInfoAssets() { return ListOfCatalog(&CatalogAsset::rewardInfos); }
    /// No reward is too large: what passes a cap is lost.
    static bool CanReward(const ExchangeInfos& /*lines*/) { return true; }

    void Initialize() override { isInitialized = true; }

    /// A line that cannot be granted is passed over.
    bool Reward(std::string_view source, bool updateDisplay, ExchangeInfos lines);
    bool Reward(const RewardInfoAsset& asset, bool updateDisplay) {
        return Reward(asset.elementName, updateDisplay, asset.rewardInfos);
    }
    bool Reward(const RewardInfoPack& pack, bool updateDisplay) {
        return Reward(std::string(pack.rewardName), updateDisplay, pack.rewardInfos);
    }

    OnRewardedHandler OnRewarded;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Reward
