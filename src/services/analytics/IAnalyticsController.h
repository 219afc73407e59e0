#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "framework/core/IInitializable.h"
#include "kits/Parameters.h"
#include "services/analytics/AdRevenueInfo.h"

namespace MySystem::AnalyticsSys {

using AnalyticsValue = std::variant<std::string, bool, int64_t, float, double>;
using EventParameters = Kits::TextParameters;

/// The same in every locale; a flag is "True" or "False".
std::string ToText(const AnalyticsValue& value);

/// An analytics backend. It registers itself with `AnalyticsManager` when it is ready.
class IAnalyticsController : public virtual IInitializable {
public:
    virtual void SetupUserId(const std::string& userId) = 0;
    virtual void SetupUserProperties(const std::string& propertyName, const std::string& propertyValue) = 0;
    virtual void SetupScreen(const std::string& screenName, const std::string& className) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsValue& value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& paramName,
                          const AnalyticsValue& paramValue) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
    virtual void LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) = 0;
    virtual void LogEvent_AdRevenue(const PluginSys::IAASys::AdRevenueInfo& adRevenueInfo) = 0;

protected:
    /// For an operation that the backend's service has no counterpart of.
    [[noreturn]] void ThrowNotImplemented() const;
};

}  // namespace MySystem::AnalyticsSys
