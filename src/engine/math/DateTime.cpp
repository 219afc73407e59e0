/*
 * Converts between ticks, calendar fields, Unix seconds and text. std::chrono does the calendar
 * arithmetic in days counted from 1970, and daysBefore1970 shifts them to and from the count that
 * starts in year 1.
 */
#include "engine/math/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

namespace {
constexpr int64_t daysBefore1970 = 719'162;
constexpr DateTime unixEpoch{daysBefore1970 * TimeSpan::ticksPerDay};
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN becomes 0, and the clamp stays just inside the range of int64_t, beyond which llround
    // has no defined result.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * ticksPerSecond, -9e18, 9e18))};
}

std::optional<DateTime> DateTime::FromCalendar(const Calendar& calendar) {
    const auto [year, month, day, hour, minute, second] = calendar;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    // The range checks come first because chrono's month and day hold only small numbers. A day of
    // 31 or less can still be missing from its month, so ok() turns away 30 February.
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + daysBefore1970;
    return DateTime{days * TimeSpan::ticksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return unixEpoch + TimeSpan::FromSeconds(seconds);
}

DateTime::Calendar DateTime::ToCalendar() const {
    const std::chrono::days days(ticks / TimeSpan::ticksPerDay - daysBefore1970);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    // Whole seconds since midnight, with the fraction dropped. 50,700 splits into 50,700 / 3600 =
    // 14 hours, 845 % 60 = 5 minutes and 0 seconds.
    const auto seconds = static_cast<int>(TimeOfDay().ticks / TimeSpan::ticksPerSecond);
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
            seconds / 3600,   seconds / 60 % 60,           seconds % 60};
}

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = ToCalendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace Engine
