#pragma once

#include <memory>

#include "engine/core/AppLocal.h"
#include "engine/scene/SceneObject.h"
#include "kits/local/Courier.h"
#include "kits/local/StandInSettings.h"

namespace Kits {

class PlaceholderAd;

/// What the three ad networks' stand-ins have in common: a name, settings, and the banner strip.
class PlaceholderNetwork {
public:
    PlaceholderNetwork(std::string name, const PlaceholderSettings& settings);

    void Start(std::function<void()> started) { courier.Post(settings.startDelay, std::move(started)); }

    const std::string name;
    const PlaceholderSettings& settings;
    Courier& courier = Engine::AppLocal<Courier>();
    /// The banner that was last shown.
    std::weak_ptr<PlaceholderAd> banner;

private:
    void UpdateBannerStrip();

    Engine::Ref<Engine::SceneObject> bannerStrip;
};

}  // namespace Kits
