/*
 * Passes the user id and events on to the AppsFlyer kit. The shorter LogEvent forms each build a
 * fuller one, until the form with a parameter set makes the single call to the kit. Anything that
 * arrives before Initialize is dropped silently.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "kits/Kit.h"
#include "kits/marketing/IAppsFlyer.h"
#include "services/analytics/AnalyticsManager.h"

namespace MySystem::PluginSys {

using namespace AnalyticsSys;

void AppsFlyerManager::Initialize() {
    // Calling Initialize again does not register twice, because the list skips a backend it
    // already holds.
    AnalyticsManager::AddAnalyticsController(this);
    isInitialized = true;
}

void AppsFlyerManager::SetupUserId(const std::string& userId) {
    if (isInitialized) Kits::Get<Kits::IAppsFlyer>().SetCustomerUserId(userId);
}

void AppsFlyerManager::LogEvent(const std::string& eventName) {
    LogEvent(eventName, EventParameters());
}

void AppsFlyerManager::LogEvent(const std::string& eventName, const AnalyticsValue& value) {
    // A bare value travels as a parameter named "value".
    LogEvent(eventName, "value", value);
}

void AppsFlyerManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const AnalyticsValue& paramValue) {
    LogEvent(eventName, EventParameters{{paramName, ToText(paramValue)}});
}

void AppsFlyerManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (isInitialized) Kits::Get<Kits::IAppsFlyer>().SendEvent(eventName, parameters);
}

void AppsFlyerManager::LogEvent_Revenue(const std::string&, double, const std::string&) {
    // When the call comes through AnalyticsManager, the fan-out logs this exception and carries
    // on; a direct caller gets it.
    ThrowNotImplemented();
}
void AppsFlyerManager::LogEvent_AdRevenue(const IAASys::AdRevenueInfo&) {
    ThrowNotImplemented();
}

}  // namespace MySystem::PluginSys
