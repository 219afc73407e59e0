#pragma once

#include "ads/networks/ANetworkAdController.h"

namespace MySystem::PluginSys::IAASys {

/// Serves banners, interstitials and rewarded videos, without unit ids. A rewarded video is not requested: its load
/// waits for the kit to announce one. Inside the editor it never starts.
class IronSourceController : public ANetworkAdController {
public:
    static void Describe(Type<IronSourceController>& type);

    AdControllerType GetAdControllerType() const override { return AdControllerType::IronSource; }
    Task<> TInitialize(int index) override;
    void LoadAdEvents(AdType type) override;

protected:
    bool Serves(AdType type) const override;
    bool IsReady(AdType type) override;
    void SendRequest(AdType type) override;
    bool StartShow(AdType type) override;
    void HideBanner() override;
    void Release(AdType type) override;
    void OnNotice(AdType type, const Kits::AdNotice& notice) override;
    void OnPause(bool isPaused) override;

private:
    void OnRewardedNotice(const Kits::AdNotice& notice);

    /// The preference "Ironsource_Appkey" goes before it.
    std::string appKey;
};

}  // namespace MySystem::PluginSys::IAASys
