/*
 * Translates analytics calls into Firebase events. Initialize decides whether data may be
 * collected and then registers with AnalyticsManager. Screen views, events and both kinds of
 * revenue are turned into a name with parameters and leave through Send, while the user id and
 * user properties go straight to the service.
 */
#include "services/firebase/FirebaseAnalyticsController.h"

#include "engine/platform/Host.h"
#include "framework/core/GameRoot.h"
#include "kits/Kit.h"
#include "kits/firebase/IFirebaseAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

namespace MySystem::PluginSys::FirebaseSys {

using namespace AnalyticsSys;
using Service = Kits::IFirebaseAnalytics;

void FirebaseAnalyticsController::Describe(Type<FirebaseAnalyticsController>& type) {
    type.Field("enableAnalytics", &FirebaseAnalyticsController::enableAnalytics);
}

void FirebaseAnalyticsController::Initialize() {
    // A disabled controller is never registered, so AnalyticsManager does not call it at all.
    if (!IsEnabled()) return;
    // All three conditions must hold: with enableAnalytics true in a development build the result
    // is false. The controller registers even then, and only the service is told not to collect.
    const bool isEnableAnalytics =
        enableAnalytics && !GameRoot::EnableTestMode() && !Host::Current().isDevelopmentBuild;
    // Set before registering, so the choice is in place when the first event arrives.
    Kits::Get<Service>().SetCollectionEnabled(isEnableAnalytics);
    AnalyticsManager::AddAnalyticsController(this);
    isInitialized = true;
}

void FirebaseAnalyticsController::SetupUserId(const std::string& userId) {
    if (isInitialized) Kits::Get<Service>().SetUserId(userId);
}

void FirebaseAnalyticsController::SetupUserProperties(const std::string& propertyName,
                                                      const std::string& propertyValue) {
    if (isInitialized) Kits::Get<Service>().SetUserProperty(propertyName, propertyValue);
}

void FirebaseAnalyticsController::SetupScreen(const std::string& screenName, const std::string& className) {
    // A screen view is an ordinary event here, with the service's own names for the event and its
    // parameters. The screen name may be empty, since AnalyticsManager lets that through.
    Send(Service::eventScreenView,
         {{Service::parameterScreenName, screenName}, {Service::parameterScreenClass, className}});
}

void FirebaseAnalyticsController::LogEvent(const std::string& eventName) {
    Send(eventName, {});
}

void FirebaseAnalyticsController::LogEvent(const std::string& eventName, const AnalyticsValue& value) {
    LogEvent(eventName, Service::parameterValue, value);
}

void FirebaseAnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName,
                                           const AnalyticsValue& paramValue) {
    // The value goes out as text, so a float of 1.5 becomes "1.5".
    Send(eventName, {{paramName, ToText(paramValue)}});
}

void FirebaseAnalyticsController::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    Send(eventName, Kits::ToParameters(parameters));
}

void FirebaseAnalyticsController::LogEvent_Revenue(const std::string& eventName, double value,
                                                   const std::string& currency) {
    // Unlike a plain event's value, the amount is handed over as a double and does not pass
    // through ToText.
    Send(eventName, {{Service::parameterValue, value}, {Service::parameterCurrency, currency}});
}

void FirebaseAnalyticsController::LogEvent_AdRevenue(const IAASys::AdRevenueInfo& adRevenueInfo) {
    // The event name is fixed, and the fields are passed on unchecked, so an empty source or a
    // zero value is sent as it is.
    Send(Service::eventAdImpression, {{Service::parameterAdPlatform, adRevenueInfo.platform},
                                      {Service::parameterAdSource, adRevenueInfo.source},
                                      {Service::parameterAdUnitName, adRevenueInfo.unitName},
                                      {Service::parameterAdFormat, adRevenueInfo.format},
                                      {Service::parameterCurrency, adRevenueInfo.currency},
                                      {Service::parameterValue, adRevenueInfo.value}});
}

void FirebaseAnalyticsController::Send(const std::string& eventName, const Kits::Parameters& parameters) {
    // The one check for everything sent as an event; the two user setters above make their own.
    if (isInitialized) Kits::Get<Service>().LogEvent(eventName, parameters);
}

}  // namespace MySystem::PluginSys::FirebaseSys
