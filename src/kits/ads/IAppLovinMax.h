#pragma once

#include "engine/math/Color.h"
#include "kits/ads/AdNotice.h"

namespace Kits {

struct MaxAdInfo {
    std::string networkName, unitId, format, placement;
    /// US dollars.
    double revenue = 0;
};

/// The network keeps the ads. Listeners are per format, and each notice names its unit.
class IAppLovinMax {
public:
    using RevenueListener = std::function<void(const std::optional<MaxAdInfo>&)>;

    virtual ~IAppLovinMax() = default;

    /// `started` may be called on any thread, and may set listeners there.
    virtual void Start(const std::string& sdkKey, std::function<void()> started) = 0;
    virtual void SetListeners(AdFormat format, AdListener listener, RevenueListener paid) = 0;

    /// For a full-screen format.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    /// Places a banner at the bottom centre, `width` pixels wide, and loads it.
    virtual void CreateBanner(const std::string& unitId, Engine::Color background, float width) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Kits
