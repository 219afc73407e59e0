#pragma once

#include "framework/core/ASingleton.h"
#include "services/googleplay/IGooglePlayController.h"

namespace Kits {
class IPlayReview;
}

namespace MySystem::PluginSys::GooglePlaySys {

/// The store's in-app review. Anywhere but on Android it stays uninitialised and every operation ends at once.
class IAReviewController : public ASingleton<IAReviewController>, public Interface::IGooglePlayController {
public:
    void Initialize() override;

    Task<> TRequestReviewFlow();
    /// True when the review was shown. Each finished request serves one launch.
    Task<bool> TLaunchReviewFlow();
    void Clear() { playReviewInfo.reset(); }

private:
    Kits::IPlayReview* reviewManager = nullptr;
    std::optional<std::string> playReviewInfo;
};

}  // namespace MySystem::PluginSys::GooglePlaySys
