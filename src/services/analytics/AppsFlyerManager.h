/*
 * Declares an analytics backend that takes user ids and events, ignores user properties and screen
 * views, and refuses revenue.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "services/analytics/IAnalyticsController.h"

namespace MySystem::PluginSys {

/// A backend that no owner initialises, so it gets events only once something calls `Initialize`. The two revenue
/// operations throw.
class AppsFlyerManager : public ASingleton<AppsFlyerManager>, public AnalyticsSys::IAnalyticsController {
public:
    // Registers with AnalyticsManager and opens the way for the calls below.
    void Initialize() override;

    void SetupUserId(const std::string& userId) override;
    // Does nothing instead of throwing, so a user property sent to all backends leaves no
    // exception in the log on this one's account.
    void SetupUserProperties(const std::string&, const std::string&) override {}
    void SetupScreen(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsSys::AnalyticsValue& value) override;
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const AnalyticsSys::AnalyticsValue& paramValue) override;
    // The other LogEvent forms end here, so a change to how events are sent belongs in this one.
    void LogEvent(const std::string& eventName, const AnalyticsSys::EventParameters& parameters) override;
    void LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) override;
    void LogEvent_AdRevenue(const IAASys::AdRevenueInfo& adRevenueInfo) override;
};

}  // namespace MySystem::PluginSys
