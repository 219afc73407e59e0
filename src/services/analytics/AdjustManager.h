#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"
#include "kits/marketing/IAdjust.h"
#include "services/analytics/IAnalyticsController.h"

namespace MySystem::PluginSys {

/// The attribution backend. It gets only the events that its token table names, and every impression's revenue.
class AdjustManager : public ASingleton<AdjustManager>,
                      public IPluginController,
                      public AnalyticsSys::IAnalyticsController,
                      public Kits::AdjustOptions {
public:
    enum class UrlStrategy { Default, DataResidencyEU, DataResidencyTK, DataResidencyUS, India, China };

    static void Describe(Type<AdjustManager>& type);

    /// Throws when the token table cannot be read.
    void Initialize() override;
    /// Empty for an event without one.
    std::string GetEventToken(const std::string& eventName) const;

    void SetupUserId(const std::string& userId) override;
    void SetupUserProperties(const std::string&, const std::string&) override {}
    void SetupScreen(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string&, const AnalyticsSys::AnalyticsValue&) override {}
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const AnalyticsSys::AnalyticsValue& paramValue) override;
    void LogEvent(const std::string& eventName, const AnalyticsSys::EventParameters& parameters) override;
    void LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) override;
    void LogEvent_AdRevenue(const IAASys::AdRevenueInfo& adRevenueInfo) override;

private:
    void StartKit();
    void Track(const std::string& eventName, Kits::IAdjust::Event event);

    UrlStrategy urlStrategy = UrlStrategy::Default;
    /// The key of a JSON file that maps event names to tokens. Without one the kit runs but gets no events.
    std::string eventTokensAsset;
    OrderedMap<std::string, std::string> eventTokens;
};

}  // namespace MySystem::PluginSys
