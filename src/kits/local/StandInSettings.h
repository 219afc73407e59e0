#pragma once

#include <cstdint>
#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace Kits {

/// How one placeholder ad network behaves. Times are real seconds.
struct PlaceholderSettings {
    enum class RewardReport { BeforeClose, AfterClose, BeforeAndAfter };

    static void Describe(Engine::Type<PlaceholderSettings>& type);

    /// Without it, every load fails.
    bool hasFill = true;
    bool failsToShow = false;
    float startDelay = 0.1f;
    float loadDelay = 0.5f;
    /// Until a full-screen ad can be closed.
    float closeDelay = 2;
    /// Closing a rewarded ad sooner earns nothing.
    float rewardDelay = 5;
    RewardReport rewardReport = RewardReport::BeforeClose;
    /// US dollars for one impression.
    double revenue = 0.004;
};

struct StandInSettings {
    static void Describe(Engine::Type<StandInSettings>& type);
    /// From content/settings/standins.json. A test may change it at any time.
    static StandInSettings& Current();

    PlaceholderSettings adMob, appLovinMax, ironSource;
    /// The key of the JSON file that stands for the server's remote values. Empty is a server that does not answer.
    std::string remoteValues;
    int64_t journalBytes = 1 << 18;
};

}  // namespace Kits
