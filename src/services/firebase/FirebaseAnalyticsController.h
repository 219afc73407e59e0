/*
 * Declares the Firebase backend for analytics, which the Firebase side can switch on or off and
 * AnalyticsManager feeds with calls.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "services/analytics/IAnalyticsController.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

// Carries out every operation of IAnalyticsController, so none of them ends in
// ThrowNotImplemented. Until Initialize has succeeded, each call is dropped without an error.
class FirebaseAnalyticsController : public ASingleton<FirebaseAnalyticsController>,
                                    public Interface::IFirebaseController,
                                    public AnalyticsSys::IAnalyticsController {
public:
    static void Describe(Type<FirebaseAnalyticsController>& type);

    // Can return without setting isInitialized, namely when the controller is not enabled.
    void Initialize() override;

    void SetupUserId(const std::string& userId) override;
    void SetupUserProperties(const std::string& propertyName, const std::string& propertyValue) override;
    void SetupScreen(const std::string& screenName, const std::string& className) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsSys::AnalyticsValue& value) override;
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const AnalyticsSys::AnalyticsValue& paramValue) override;
    void LogEvent(const std::string& eventName, const AnalyticsSys::EventParameters& parameters) override;
    void LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) override;
    void LogEvent_AdRevenue(const IAASys::AdRevenueInfo& adRevenueInfo) override;

private:
    // The last step of screen views, events and revenue. A new kind of event should go through it
    // to keep the check on isInitialized.
    void Send(const std::string& eventName, const Kits::Parameters& parameters);

    /// Collection is off all the same in test mode and in a development build.
    bool enableAnalytics = true;
};

}  // namespace MySystem::PluginSys::FirebaseSys
