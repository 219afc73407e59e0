#pragma once

#include "engine/core/OrderedMap.h"
#include "kits/ads/IAdMob.h"
#include "kits/local/PlaceholderAd.h"

namespace Kits {

/// Serves placeholders for any unit id.
class LocalAdMob : public IAdMob {
public:
    void Start(const Configuration&, std::function<void()> started) override { network.Start(std::move(started)); }
    std::shared_ptr<IAdMobAd> CreateAd(const Request& request) override;

    // There is nothing to inspect, so both close at once.
    void OpenAdInspector(std::function<void(const std::optional<std::string>&)> closed) override;
    void ShowMediationTestSuite() override;
    void SetMediationTestSuiteListener(std::function<void()> dismissed) override {
        testSuiteDismissed = std::move(dismissed);
    }

    PlaceholderNetwork network{"AdMob", StandInSettings::Current().adMob};
    /// The latest ad of each format and unit id.
    Engine::OrderedMap<std::pair<AdFormat, std::string>, std::weak_ptr<PlaceholderAd>> units;

private:
    std::function<void()> testSuiteDismissed;
};

}  // namespace Kits
