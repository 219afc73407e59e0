/*
 * Converts a message's times between typed values and the texts its fields hold. The texts are the
 * only state: each getter parses its text anew, and each setter formats over it, so the two sides
 * must agree on the format. Dates use the parser's default format, while spans travel as the time
 * of day of a default date. Text that fails to parse falls back to that default date instead of
 * raising an error.
 */
#include "services/notifications/NotificationMessageSetting.h"

#include "engine/core/Text.h"
#include "framework/core/PlatformUtilities.h"

namespace MySystem::PluginSys::Notification {

using namespace PlatformUtilities;

namespace {

TimeSpan ParseSpan(std::string_view text) {
    // A failed parse becomes the default date, whose time of day is zero, so the caller cannot
    // tell a bad text from midnight.
    return ParseDateTime(text, timeSpanFormater).value_or(DateTime()).TimeOfDay();
}

std::string SpanText(TimeSpan span) {
    // The formatter takes dates only, hence the sum with a default date. The span must stay below
    // one day: whole days would go into the date part, which this format leaves out.
    return FormatDateTime(DateTime() + span, timeSpanFormater);
}

}  // namespace

TimeSpan ParseTimeOfDay(std::string_view text) {
    std::string full(Trimmed(text));
    // Pads a one-digit hour and then adds missing seconds: "9:30" has its colon at index 1 and
    // becomes "09:30", whose first and last colon are the same one, so it ends as "09:30:00".
    if (full.find(':') == 1) full.insert(0, "0");
    if (full.find(':') == full.rfind(':')) full += ":00";
    return ParseSpan(full);
}

NotificationMessageSetting::NotificationMessageSetting() {
    SetFireTimeSpecific(Time::LocalNow());
    SetFireTimeCountdown(Time::LocalNow().TimeOfDay());
}

void NotificationMessageSetting::Describe(Type<NotificationMessageSetting>& type) {
    // `identifier` is left out because it holds for one run only. The three times go in as texts,
    // not as typed values.
    type.Field("enable", &NotificationMessageSetting::enable)
        .Field("channelId", &NotificationMessageSetting::channelId)
        .Field("title", &NotificationMessageSetting::title)
        .Field("use_RandomContent", &NotificationMessageSetting::use_RandomContent)
        .Field("text", &NotificationMessageSetting::text)
        .Field("intentData", &NotificationMessageSetting::intentData)
        .Field("fireTimeType", &NotificationMessageSetting::fireTimeType)
        .Field("fireTimeSpecific", &NotificationMessageSetting::fireTimeSpecific)
        .Field("fireTimeCountdown", &NotificationMessageSetting::fireTimeCountdown)
        .Field("useRepeatInterval", &NotificationMessageSetting::useRepeatInterval)
        .Field("repeatInterval", &NotificationMessageSetting::repeatInterval)
        .Field("use_NotDistrurb", &NotificationMessageSetting::use_NotDistrurb)
        .Field("use_NotSpam", &NotificationMessageSetting::use_NotSpam)
        .Field("smallIcon", &NotificationMessageSetting::smallIcon)
        .Field("largeIcon", &NotificationMessageSetting::largeIcon)
        .Field("style", &NotificationMessageSetting::style)
        .Field("useHeaderColor", &NotificationMessageSetting::useHeaderColor)
        .Field("headerColor", &NotificationMessageSetting::headerColor)
        .Field("number", &NotificationMessageSetting::number)
        .Field("sortKey", &NotificationMessageSetting::sortKey)
        .Field("groupSummary", &NotificationMessageSetting::groupSummary)
        .Field("group", &NotificationMessageSetting::group)
        .Field("groupAlertBehaviour", &NotificationMessageSetting::groupAlertBehaviour)
        .Field("usesStopwatch", &NotificationMessageSetting::usesStopwatch)
        .Field("shouldAutoCancel", &NotificationMessageSetting::shouldAutoCancel);
}

DateTime NotificationMessageSetting::FireTimeSpecific() const {
    return ParseDateTime(fireTimeSpecific).value_or(DateTime());
}

void NotificationMessageSetting::SetFireTimeSpecific(DateTime time) {
    fireTimeSpecific = FormatDateTime(time);
}

TimeSpan NotificationMessageSetting::FireTimeCountdown() const {
    return ParseSpan(fireTimeCountdown);
}
void NotificationMessageSetting::SetFireTimeCountdown(TimeSpan span) {
    fireTimeCountdown = SpanText(span);
}
TimeSpan NotificationMessageSetting::RepeatInterval() const {
    return ParseSpan(repeatInterval);
}
void NotificationMessageSetting::SetRepeatInterval(TimeSpan span) {
    repeatInterval = SpanText(span);
}

}  // namespace MySystem::PluginSys::Notification
