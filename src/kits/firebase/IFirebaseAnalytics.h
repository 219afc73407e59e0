/*
 * Interface to the analytics service, with the fixed names that events and parameters need to be
 * understood there. Events are logged by name with a set of parameters, while the user id and user
 * properties are set apart from them.
 */
#pragma once

#include "kits/Parameters.h"

namespace Kits {

class IFirebaseAnalytics {
public:
    /// The events and parameters that the service gives a meaning to.
    static constexpr const char* eventScreenView = "screen_view";
    static constexpr const char* eventAdImpression = "ad_impression";
    static constexpr const char* parameterScreenName = "screen_name";
    static constexpr const char* parameterScreenClass = "screen_class";
    static constexpr const char* parameterAdPlatform = "ad_platform";
    static constexpr const char* parameterAdSource = "ad_source";
    static constexpr const char* parameterAdUnitName = "ad_unit_name";
    static constexpr const char* parameterAdFormat = "ad_format";
    // An ISO 4217 code such as USD; the service needs it beside parameterValue to count the value
    // as revenue.
    static constexpr const char* parameterCurrency = "currency";
    static constexpr const char* parameterValue = "value";

    virtual ~IFirebaseAnalytics() = default;

    /// While it is off, events stay on the device.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Kits
