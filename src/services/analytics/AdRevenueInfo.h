#pragma once

#include <string>

namespace MySystem::PluginSys::IAASys {

/// The names double as the controllers' names, in the log and in remote values.
enum class AdControllerType { AdsOffline = -1, None, AdMob, IronSource, ApplovinMax };

/// What one paid impression earned. A text is empty where the kit gives none.
struct AdRevenueInfo {
    static constexpr const char* dollarCode = "USD";

    AdControllerType adControllerType = AdControllerType::None;
    /// The controller's name.
    std::string platform;
    /// The network that served the impression through that controller.
    std::string source;
    std::string unitName, format, currency;
    /// In whole units of `currency`.
    double value = 0;
    std::string placement;
};

}  // namespace MySystem::PluginSys::IAASys
