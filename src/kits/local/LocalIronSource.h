#pragma once

#include "kits/ads/IIronSource.h"
#include "kits/local/PlaceholderAd.h"

namespace Kits {

/// Serves one placeholder of each format, for any application key.
class LocalIronSource : public IIronSource {
public:
    void SetUserId(const std::string&) override {}
    void TrackNetworkState() override {}
    void Start(const std::string& key) override { appKey = key; }
    void ValidateIntegration() override {}
    void SetPaused(bool paused) override { isPaused = paused; }

    void SetListener(AdFormat format, AdListener listener) override;
    void SetImpressionListener(ImpressionListener listener) override { impressionListener = std::move(listener); }

    void LoadBanner(int, int) override { ads[AdFormat::Banner].Load(); }
    void LoadInterstitial() override { ads[AdFormat::Interstitial].Load(); }
    /// Asking for a rewarded video that is not there has it look for one.
    bool IsReady(AdFormat format) override;
    void Show(AdFormat format) override { ads[format].Show(); }
    void HideBanner() override { ads[AdFormat::Banner].Hide(); }
    void DestroyBanner() override { ads[AdFormat::Banner].Unload(); }

    PlaceholderNetwork network{"ironSource", StandInSettings::Current().ironSource};
    PlaceholderAds ads{network};
    std::string appKey;
    bool isPaused = false;

private:
    ImpressionListener impressionListener;
};

}  // namespace Kits
