#pragma once

#include "ads/core/AAdController.h"
#include "ads/core/AdType.h"
#include "ads/core/IAAManager.h"
#include "kits/ads/AdNotice.h"

namespace MySystem::PluginSys::IAASys {

/// What the adapters of the ad networks share: loads that wait for the kit's start, the loading flags, and the turning
/// of a kit's notices into reports. They have no time-outs and no retries; those are the manager's.
///
/// All of an adapter's state is under the manager's lock, which the protected operations are called with.
class ANetworkAdController : public AAdController {
public:
    void LoadAd(AdType type) final;
    bool ShowAd(AdType type) final;
    void HideAd(AdType type) final;
    void DestroyAd(AdType type) final;

protected:
    struct Flags {
        /// A load is waiting for the kit's start, and further ones are dropped.
        bool waitInit = false;
        /// A request is out.
        bool isLoading = false;
        /// For a banner or a native ad: one is held that the user has not opened, so no other is asked for.
        bool loaded = false;
    };

    virtual bool Serves(AdType type) const = 0;
    virtual bool HasUnitId(AdType) const { return true; }
    /// Whether a full-screen ad is held.
    virtual bool IsReady(AdType type) = 0;
    virtual void SendRequest(AdType type) = 0;
    /// Only after the kit's start.
    virtual bool StartShow(AdType type) = 0;
    virtual void HideBanner() = 0;
    /// Lets go of whatever is held of that type.
    virtual void Release(AdType type) = 0;
    /// Under the lock, on any thread. Usually ends in `Report`.
    virtual void OnNotice(AdType type, const Kits::AdNotice& notice) = 0;

    static auto Lock() { return GetIAAManager().Callbacks().Lock(); }
    /// For every callback that a kit is given.
    template <class Callback>
    static auto Tie(Callback callback) {
        return GetIAAManager().Callbacks().Tie(std::move(callback));
    }
    Kits::AdListener NoticeListener(AdType type);
    static Kits::AdFormat FormatOf(AdType type) { return static_cast<Kits::AdFormat>(type); }

    /// Brings the flags up to date and tells the manager.
    void Report(AdType type, Kits::AdEvent event, const std::string& reason = "");
    /// Fills in which controller earned it.
    void ReportRevenue(AdRevenueInfo revenue);

    PerAdType<Flags> flags;

private:
    Task<> TLoadAd(AdType type);
    void ReportInline(AdType type, Kits::AdEvent event);
    void ReportFullScreen(AdType type, Kits::AdEvent event, const std::string& reason);
};

}  // namespace MySystem::PluginSys::IAASys
