/*
 * Defines what the game can tell the Adjust attribution kit: a start configuration, a device
 * token, events and ad revenue. AdjustManager fills these structures, and LocalAdjust implements
 * the interface by writing to the journal.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "kits/Parameters.h"

namespace Kits {

enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustEnvironment { Sandbox, Production };

/// The switches of the attribution kit that the game passes on as its settings give them.
struct AdjustOptions {
    // AdjustManager does not start the kit while this is empty.
    std::string appToken;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    // Sandbox unless set otherwise, so production has to be chosen explicitly.
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    bool needsCost = false;
    bool coppaCompliant = false;
    bool linkMe = false;
    std::string defaultTracker;
    /// Seconds.
    double startDelay = 0;
    /// The app secret.
    int64_t secretId = 0, info1 = 0, info2 = 0, info3 = 0, info4 = 0;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool playStoreKidsApp = false;
    bool iadInfoReading = true, adServicesInfoReading = true, idfaInfoReading = true;
    bool skAdNetworkHandling = true;
};

class IAdjust {
public:
    struct Configuration {
        // A copy, so changing the source options after the configuration is built has no effect on
        // it.
        AdjustOptions options;
        // Kept apart from the log level itself; AdjustManager sets it exactly when the level it
        // passes is Suppress.
        bool allowSuppressLogLevel = false;
        /// In lower case; empty for the default.
        std::string urlStrategy;
    };

    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    struct Event {
        // Events are known by token and carry no name, so a caller that has a name must look up
        // the token first, as AdjustManager::Track does.
        std::string token;
        TextParameters partnerParameters;
        // Absent is not the same as zero: LocalAdjust writes an amount of 0 with its currency when
        // this is present, and neither when it is not.
        std::optional<Revenue> revenue;
    };

    struct AdRevenue {
        std::string source, network, unit, placement;
        Revenue revenue;
    };

    virtual ~IAdjust() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
};

}  // namespace Kits
