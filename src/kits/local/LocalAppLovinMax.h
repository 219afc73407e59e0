/*
 * Stands in for AppLovin MAX with one placeholder for each ad format. Loading records the unit id
 * and IsReady compares it, while showing, hiding and destroying ignore it.
 */
#pragma once

#include <map>

#include "kits/ads/IAppLovinMax.h"
#include "kits/local/PlaceholderAd.h"

namespace Kits {

/// Serves one placeholder of each format, under whichever unit id was last loaded.
class LocalAppLovinMax : public IAppLovinMax {
public:
    void Start(const std::string&, std::function<void()> started) override { network.Start(std::move(started)); }
    void SetListeners(AdFormat format, AdListener listener, RevenueListener paid) override;

    void Load(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, Engine::Color, float) override { Load(AdFormat::Banner, unitId); }
    // After loading unit a and then unit b of one format, a is not ready even though a placeholder
    // is loaded.
    bool IsReady(AdFormat format, const std::string& unitId) const override {
        return ads[format].IsLoaded() && UnitId(format) == unitId;
    }
    void Show(AdFormat format, const std::string&) override { ads[format].Show(); }
    void HideBanner(const std::string&) override { ads[AdFormat::Banner].Hide(); }
    void DestroyBanner(const std::string&) override { ads[AdFormat::Banner].Unload(); }
    void ShowMediationDebugger() override;

    PlaceholderNetwork network{"AppLovin MAX", StandInSettings::Current().appLovinMax};
    // Built from network, which therefore has to be declared first.
    PlaceholderAds ads{network};

private:
    std::string UnitId(AdFormat format) const;

    mutable std::mutex mutex;
    // Mutable because the const UnitId inserts an empty id for a format that was not loaded yet.
    mutable std::map<AdFormat, std::string> unitIds;
};

}  // namespace Kits
