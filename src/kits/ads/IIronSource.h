#pragma once

#include "kits/ads/AdNotice.h"

namespace Kits {

struct IronSourceImpression {
    std::string adNetwork, instanceName, adUnit, placement;
    /// US dollars.
    std::optional<double> revenue;
};

/// Serves banners, interstitials and rewarded videos, without unit ids. It loads rewarded videos by itself and
/// announces them with `Available` and `Unavailable`.
class IIronSource {
public:
    using ImpressionListener = std::function<void(const std::optional<IronSourceImpression>&)>;

    virtual ~IIronSource() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void TrackNetworkState() = 0;
    virtual void Start(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool isPaused) = 0;

    virtual void SetListener(AdFormat format, AdListener listener) = 0;
    virtual void SetImpressionListener(ImpressionListener listener) = 0;

    /// At the bottom of the screen; the size is in pixels.
    virtual void LoadBanner(int width, int height) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsReady(AdFormat format) = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Kits
