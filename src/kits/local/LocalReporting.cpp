/*
 * Turns analytics, crash, Adjust and AppsFlyer calls into journal entries, each made of a service
 * tag, an entry name and, where there is something to tell, parameters. The classes keep no state,
 * so calls may come in any order and each call appends one entry. Turning collection off is itself
 * just an entry and does not stop the ones after it. The two marketing classes convert text
 * parameters with ToParameters first, because the journal takes the same parameter type as
 * analytics events.
 */
#include "kits/local/LocalReporting.h"

#include "engine/core/Enum.h"
#include "kits/local/Journal.h"

namespace Kits {

using Journal::Append;

namespace {
// These tags tell the services apart in one shared journal, since several of them write entries
// with the same name, such as "user".
constexpr const char *analytics = "Analytics", *crashlytics = "Crashlytics", *adjust = "Adjust",
                     *appsFlyer = "AppsFlyer";
}

void LocalAnalytics::SetCollectionEnabled(bool isEnabled) {
    Append(analytics, isEnabled ? "collection_on" : "collection_off");
}
void LocalAnalytics::SetUserId(const std::string& userId) {
    Append(analytics, "user", {{"id", userId}});
}
void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Append(analytics, "user_property", {{name, value}});
}
// The event's own name becomes the entry's name, so it shares one set of names with the fixed
// entries such as "user" and "user_property".
void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Append(analytics, name, parameters);
}

void LocalCrashlytics::SetCollectionEnabled(bool isEnabled) {
    Append(crashlytics, isEnabled ? "collection_on" : "collection_off");
}
void LocalCrashlytics::SetUserId(const std::string& userId) {
    Append(crashlytics, "user", {{"id", userId}});
}
void LocalCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Append(crashlytics, "key", {{key, value}});
}
// Keeps just the text of what(); the exception's type is not recorded.
void LocalCrashlytics::LogException(const std::exception& exception) {
    Append(crashlytics, "exception", {{"text", exception.what()}});
}
void LocalCrashlytics::LogMessage(const std::string& message) {
    Append(crashlytics, "message", {{"text", message}});
}

// Of all the options, only these two enum values are written, by name rather than by number.
void LocalAdjust::Start(const Configuration& configuration) {
    Append(adjust, "start",
           {{"environment", std::string(Engine::EnumName(configuration.options.environment))},
            {"logLevel", std::string(Engine::EnumName(configuration.options.logLevel))}});
}

// The parameter is left unnamed because its value stays out of the journal; the entry shows only
// that the call was made.
void LocalAdjust::SetDeviceToken(const std::string&) {
    Append(adjust, "device");
}

// The event's token is left out, so entries can be told apart only by their parameters and
// revenue.
void LocalAdjust::TrackEvent(const Event& event) {
    Parameters parameters = ToParameters(event.partnerParameters);
    // Written after the partner parameters, so revenue wins where the keys clash: a partner
    // "currency" of "X" beside a revenue of 2 USD ends up as amount 2, currency USD. Without
    // revenue neither key is added.
    if (event.revenue) {
        parameters["amount"] = event.revenue->amount;
        parameters["currency"] = event.revenue->currency;
    }
    Append(adjust, "event", parameters);
}

void LocalAdjust::TrackAdRevenue(const AdRevenue& adRevenue) {
    Append(adjust, "ad_revenue",
           {{"source", adRevenue.source},
            {"network", adRevenue.network},
            {"unit", adRevenue.unit},
            {"placement", adRevenue.placement},
            {"amount", adRevenue.revenue.amount},
            {"currency", adRevenue.revenue.currency}});
}

void LocalAppsFlyer::SetCustomerUserId(const std::string& userId) {
    Append(appsFlyer, "user", {{"id", userId}});
}
void LocalAppsFlyer::SendEvent(const std::string& name, const TextParameters& values) {
    Append(appsFlyer, name, ToParameters(values));
}

}  // namespace Kits
