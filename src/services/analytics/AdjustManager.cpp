/*
 * Starts the Adjust kit and forwards analytics events to it, translated from event names to
 * tokens. Initialize starts the kit first, then reads the token table, joins AnalyticsManager and
 * sets isInitialized. Until that flag is set, lookups give no token and calls from the game send
 * nothing. The LogEvent variants differ only in the event they build; all go through Track, which
 * drops names without a token. Ad revenue is also sent by a second route that needs no token.
 */
#include "services/analytics/AdjustManager.h"

#include "engine/platform/Host.h"
#include "framework/core/GameRoot.h"
#include "kits/Kit.h"
#include "services/analytics/AnalyticsManager.h"

namespace MySystem::PluginSys {

using namespace AnalyticsSys;
using Kits::IAdjust;

namespace {

// Default falls through to an empty text, which the kit's configuration takes as its default
// strategy.
const char* StrategyText(AdjustManager::UrlStrategy strategy) {
    switch (strategy) {
        case AdjustManager::UrlStrategy::DataResidencyEU: return "data-residency-eu";
        case AdjustManager::UrlStrategy::DataResidencyTK: return "data-residency-tk";
        case AdjustManager::UrlStrategy::DataResidencyUS: return "data-residency-us";
        case AdjustManager::UrlStrategy::India: return "india";
        case AdjustManager::UrlStrategy::China: return "china";
        default: return "";
    }
}

// Names the mediation kit that reported the impression, not the network that served it. AdsOffline
// and None both give "None".
const char* RevenueSource(IAASys::AdControllerType controller) {
    switch (controller) {
        case IAASys::AdControllerType::AdMob: return "admob_sdk";
        case IAASys::AdControllerType::IronSource: return "ironsource_sdk";
        case IAASys::AdControllerType::ApplovinMax: return "applovin_max_sdk";
        default: return "None";
    }
}

}  // namespace

// Most of these fields are inherited from AdjustOptions; urlStrategy and eventTokensAsset are the
// manager's own. The permission to suppress logs is not a field, because StartKit derives it from
// the log level.
void AdjustManager::Describe(Type<AdjustManager>& type) {
    type.Field("appToken", &AdjustManager::appToken)
        .Field("logLevel", &AdjustManager::logLevel)
        .Field("environment", &AdjustManager::environment)
        .Field("sendInBackground", &AdjustManager::sendInBackground)
        .Field("eventBuffering", &AdjustManager::eventBuffering)
        .Field("launchDeferredDeeplink", &AdjustManager::launchDeferredDeeplink)
        .Field("needsCost", &AdjustManager::needsCost)
        .Field("coppaCompliant", &AdjustManager::coppaCompliant)
        .Field("linkMe", &AdjustManager::linkMe)
        .Field("defaultTracker", &AdjustManager::defaultTracker)
        .Field("urlStrategy", &AdjustManager::urlStrategy)
        .Field("startDelay", &AdjustManager::startDelay)
        .Field("secretId", &AdjustManager::secretId)
        .Field("info1", &AdjustManager::info1)
        .Field("info2", &AdjustManager::info2)
        .Field("info3", &AdjustManager::info3)
        .Field("info4", &AdjustManager::info4)
        .Field("preinstallTracking", &AdjustManager::preinstallTracking)
        .Field("preinstallFilePath", &AdjustManager::preinstallFilePath)
        .Field("playStoreKidsApp", &AdjustManager::playStoreKidsApp)
        .Field("iadInfoReading", &AdjustManager::iadInfoReading)
        .Field("adServicesInfoReading", &AdjustManager::adServicesInfoReading)
        .Field("idfaInfoReading", &AdjustManager::idfaInfoReading)
        .Field("skAdNetworkHandling", &AdjustManager::skAdNetworkHandling)
        .Field("eventTokensAsset", &AdjustManager::eventTokensAsset);
}

void AdjustManager::Initialize() {
    // Leaves isInitialized false, so later events are dropped without further errors.
    if (appToken.empty()) return Log::Error("string.IsNullOrEmpty(appToken)");
    // A failed start ends here. So does a missing table name, but then the kit is already running
    // and merely gets no events.
    if (!Guarded([this] { StartKit(); }) || eventTokensAsset.empty()) return;

    const std::shared_ptr<const Json> table = Assets::Document(eventTokensAsset);
    if (table->IsNull()) return;
    // Comes before the manager joins AnalyticsManager, so a table that throws leaves it
    // unregistered and isInitialized false.
    FromJson(eventTokens, *table, eventTokensAsset, Reader::Rules::Record);
    AnalyticsManager::AddAnalyticsController(this);
    isInitialized = true;
}

void AdjustManager::StartKit() {
    // Any one of the three conditions is enough. The fields themselves are overwritten, so the
    // configured level and environment are gone afterwards.
    if (!IsEnabled() || GameRoot::EnableTestMode() || Host::Current().isDevelopmentBuild) {
        logLevel = Kits::AdjustLogLevel::Debug;
        environment = Kits::AdjustEnvironment::Sandbox;
        Log::Warning("AdjustManager change AdjustConfig to Debug");
    }
    // Only the AdjustOptions part of this object is copied. The log level is read after the
    // override above: a configured Suppress in a development build has become Debug, so the
    // permission to suppress is false.
    Kits::Get<IAdjust>().Start({.options = *this,
                                .allowSuppressLogLevel = logLevel == Kits::AdjustLogLevel::Suppress,
                                .urlStrategy = StrategyText(urlStrategy)});
}

// Gives an empty text before initialization, for an empty name and for a name missing from the
// table. Track treats all three alike and sends nothing.
std::string AdjustManager::GetEventToken(const std::string& eventName) const {
    const std::string* token = isInitialized && !eventName.empty() ? eventTokens.Find(eventName) : nullptr;
    return token ? *token : "";
}

void AdjustManager::SetupUserId(const std::string& userId) {
    if (isInitialized) Kits::Get<IAdjust>().SetDeviceToken(userId);
}

void AdjustManager::LogEvent(const std::string& eventName) {
    Track(eventName, {});
}

void AdjustManager::LogEvent(const std::string& eventName, const std::string& paramName,
                             const AnalyticsValue& paramValue) {
    // The value is turned into text because partner parameters hold text only.
    Track(eventName, {.partnerParameters = {{paramName, ToText(paramValue)}}});
}

void AdjustManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    Track(eventName, {.partnerParameters = parameters});
}

void AdjustManager::LogEvent_Revenue(const std::string& eventName, double value, const std::string& currency) {
    // The revenue is present even when the value is 0, so a zero still goes out as an amount with
    // its currency.
    Track(eventName, {.revenue = IAdjust::Revenue{value, currency}});
}

void AdjustManager::LogEvent_AdRevenue(const IAASys::AdRevenueInfo& adRevenueInfo) {
    // Needed for TrackAdRevenue below, which goes straight to the kit without the token check that
    // holds back other events.
    if (!isInitialized) return;
    // One impression makes up to two reports. For 0.004 USD from AdMob, an "ad_impression" event
    // with that revenue goes out if the table has a token for it, and then an ad revenue record
    // with the source "admob_sdk" goes out either way.
    LogEvent_Revenue("ad_impression", adRevenueInfo.value, adRevenueInfo.currency);
    Kits::Get<IAdjust>().TrackAdRevenue({.source = RevenueSource(adRevenueInfo.adControllerType),
                                         .network = adRevenueInfo.source,
                                         .unit = adRevenueInfo.unitName,
                                         .placement = adRevenueInfo.placement,
                                         .revenue = {adRevenueInfo.value, adRevenueInfo.currency}});
}

// Takes the event by value because it fills in the token, which callers leave empty.
void AdjustManager::Track(const std::string& eventName, IAdjust::Event event) {
    event.token = GetEventToken(eventName);
    if (!event.token.empty()) Kits::Get<IAdjust>().TrackEvent(event);
}

}  // namespace MySystem::PluginSys
