#pragma once

#include "ads/core/AAdController.h"

namespace MySystem::PluginSys::IAASys {

/// Puts the house ads behind the controllers' contract. Every load fails, so it is never a current controller and is
/// reached only as a fallback.
class AdOfflineController : public AAdController {
public:
    /// The reason of those failures.
    static constexpr const char* adOffline = "AdOffline";

    AdControllerType GetAdControllerType() const override { return AdControllerType::AdsOffline; }
    Task<> TInitialize(int index) override;
    void LoadAdEvents(AdType type) override;
    void LoadAd(AdType type) override;
    /// False for a banner even when one is shown, so that the manager goes on looking for a paid one.
    bool ShowAd(AdType type) override;
    void HideAd(AdType type) override;
    void DestroyAd(AdType type) override;
};

}  // namespace MySystem::PluginSys::IAASys
