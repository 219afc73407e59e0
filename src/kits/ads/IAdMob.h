#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "kits/ads/AdNotice.h"

namespace Engine {
class SceneObject;
}

namespace Kits {

/// What one impression earned.
struct AdMobValue {
    /// Millionths of the currency's unit.
    int64_t micros = 0;
    std::string currencyCode;
};

enum class NativeAsset { Icon = 1, AdChoicesLogo, Headline, Body, CallToAction, Advertiser };

/// One ad unit of any format. Dropping it destroys the ad; a show in progress still reports its end.
class IAdMobAd {
public:
    using PaidListener = std::function<void(const std::optional<AdMobValue>&)>;

    virtual ~IAdMobAd() = default;

    virtual void SetListeners(AdListener listener, PaidListener paid) = 0;
    /// Ends in `Loaded` or `LoadFailed`.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// For a banner.
    virtual void Hide() = 0;

    /// For a native ad: the text itself, or a picture's asset key.
    virtual std::string Content(NativeAsset asset) const = 0;
    /// For a native ad: names the object that shows that asset, so that the network sees its impressions and clicks.
    virtual bool Register(NativeAsset asset, Engine::Ref<Engine::SceneObject> view) = 0;
};

class IAdMob {
public:
    struct Configuration {
        bool sameAppKey = true;
        std::vector<std::string> testDeviceIds;
    };

    struct Request {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        /// For an app-open ad, and for a banner, which spans the bottom of the screen.
        bool isPortrait = false;
        /// Native ads to a request; 0 or less leaves it to the network.
        int count = 0;
    };

    virtual ~IAdMob() = default;

    /// `started` may be called on any thread.
    virtual void Start(const Configuration& configuration, std::function<void()> started) = 0;
    virtual std::shared_ptr<IAdMobAd> CreateAd(const Request& request) = 0;

    virtual void OpenAdInspector(std::function<void(const std::optional<std::string>& error)> closed) = 0;
    virtual void ShowMediationTestSuite() = 0;
    virtual void SetMediationTestSuiteListener(std::function<void()> dismissed) = 0;
};

}  // namespace Kits
