/*
 * Hands analytics calls to the registered backends through one shared list and then, as a rule,
 * writes one line to the log. The plain event forms meet in SendEvent, which does the fan-out,
 * while user properties, screens and revenue go to the list directly. Event records come in
 * through the header's template, which gathers their fields with FieldCollector and passes them on
 * as EventParameters.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/Backends.h"

namespace MySystem::AnalyticsSys {

namespace {

Backends<IAnalyticsController>& AnalyticsControllers() {
    return AppLocal<Backends<IAnalyticsController>>();
}

// The arguments after the name pick the backend's LogEvent overload: none, a value, a name with a
// value, or a parameter set. The log line is written once, however many backends there are, and
// even when there are none.
template <class... Arguments>
void SendEvent(const std::string& eventName, const Arguments&... arguments) {
    if (eventName.empty()) return;
    AnalyticsControllers().FanOut([&](auto& backend) { backend.LogEvent(eventName, arguments...); });
    Log::Info("LogEvent\neventName: {}", eventName);
}

}  // namespace

void AnalyticsManager::AddAnalyticsController(Ref<IAnalyticsController> analyticsController) {
    AnalyticsControllers().Add(analyticsController);
}
void AnalyticsManager::RemoveAnalyticsController(Ref<IAnalyticsController> analyticsController) {
    AnalyticsControllers().Remove(analyticsController);
}

void AnalyticsManager::SetupUserId(const std::string& userId) {
    AnalyticsControllers().SetupUserId(userId);
}

void AnalyticsManager::SetupUserProperties(const std::string& propertyName, const std::string& propertyValue) {
    if (propertyName.empty() || propertyValue.empty()) return;
    AnalyticsControllers().FanOut([&](auto& backend) { backend.SetupUserProperties(propertyName, propertyValue); });
    Log::Info("SetUserProperty\npropertyName: {}\npropertyValue: {}", propertyName, propertyValue);
}

void AnalyticsManager::SetupUserProperties(const AnalyticsStructures::UserProperty& userProperty) {
    SetupUserProperties(std::string(EnumName(userProperty.propertyName)), userProperty.propertyValue);
}

void AnalyticsManager::SetupScreen(const std::string& screenName) {
    AnalyticsControllers().FanOut([&](auto& backend) { backend.SetupScreen(screenName, className); });
    // An empty name skips only the log line, since the backends have already had the call.
    if (!screenName.empty()) Log::Info("SetupScreen\nscreenName: {}", screenName);
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    SendEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsValue& value) {
    SendEvent(eventName, value);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const AnalyticsValue& paramValue) {
    // An empty parameter name drops the whole event, not just the parameter.
    if (!paramName.empty()) SendEvent(eventName, paramName, paramValue);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (!parameters.Contains("")) SendEvent(eventName, parameters);
}

// A value of 3 goes out as an event named "3", without parameters.
void AnalyticsManager::LogMKTEvent(AnalyticsStructures::MKTEvent mktEvent) {
    // There are no named marketing events yet, so each goes by its number.
    SendEvent(std::to_string(static_cast<int>(mktEvent)));
}

void AnalyticsManager::LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) {
    // Only the two texts are checked, so an amount of zero is still sent.
    if (eventName.empty() || currency.empty()) return;
    AnalyticsControllers().FanOut([&](auto& backend) { backend.LogEvent_Revenue(eventName, value, currency); });
    Log::Info("LogEvent_Revenue\neventName: {}", eventName);
}

void AnalyticsManager::LogEvent_AdRevenue(const PluginSys::IAASys::AdRevenueInfo& adRevenueInfo) {
    AnalyticsControllers().FanOut([&](auto& backend) { backend.LogEvent_AdRevenue(adRevenueInfo); });
    Log::Info("LogEvent_AdRevenue");
}

// Returns a collector that refers to the same parameter set, which is what lets a record chain its
// fields. Enum fields arrive here as text too: a record with type Banner, action None and an empty
// id adds only "type".
AnalyticsManager::FieldCollector AnalyticsManager::FieldCollector::operator()(const char* name,
                                                                              std::string_view text) const {
    if (!text.empty() && text != "None") parameters[name] = text;
    return *this;
}

}  // namespace MySystem::AnalyticsSys
