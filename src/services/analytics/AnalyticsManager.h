#pragma once

#include "engine/core/TypeName.h"
#include "framework/core/ASingleton.h"
#include "framework/core/IGameManager.h"
#include "services/analytics/AnalyticsStructures.h"
#include "services/analytics/IAnalyticsController.h"

namespace MySystem::AnalyticsSys {

/// Passes each call to every registered backend, whether or not a manager exists. A call with an empty name is
/// dropped, bar a screen view. Main thread only.
class AnalyticsManager : public ASingleton<AnalyticsManager>, public IGameManager {
public:
    /// The screen class of every screen view.
    static constexpr const char* className = "VeltrixActivity";

    void Initialize() override { isInitialized = true; }

    static void AddAnalyticsController(Ref<IAnalyticsController> analyticsController);
    static void RemoveAnalyticsController(Ref<IAnalyticsController> analyticsController);

    static void SetupUserId(const std::string& userId);
    static void SetupUserProperties(const std::string& propertyName, const std::string& propertyValue);
    static void SetupUserProperties(const AnalyticsStructures::UserProperty& userProperty);
    static void SetupScreen(const std::string& screenName);

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const AnalyticsValue& value);
    static void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticsValue& paramValue);
    static void LogEvent(const std::string& eventName, const EventParameters& parameters);
    static void LogMKTEvent(AnalyticsStructures::MKTEvent mktEvent);
    static void LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency);
    static void LogEvent_AdRevenue(const PluginSys::IAASys::AdRevenueInfo& adRevenueInfo);

    /// Fields that are empty or "None" are left out.
    template <std::derived_from<IAnalyticsEvent> Record>
    static void LogEvent(const Record& analyticsEvent) {
        EventParameters parameters;
        analyticsEvent.Fields(FieldCollector{parameters});
        LogEvent(TypeName(typeid(Record)), parameters);
    }

private:
    struct FieldCollector {
        FieldCollector operator()(const char* name, std::string_view text) const;
        template <class Enum>
            requires std::is_enum_v<Enum>
        FieldCollector operator()(const char* name, Enum value) const {
            return (*this)(name, EnumName(value));
        }

        EventParameters& parameters;
    };
};

}  // namespace MySystem::AnalyticsSys
