#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// A length of time in ticks of 100 ns. Sums wrap rather than overflow, since ticks may come from a damaged save.
struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerDay = ticksPerSecond * 86'400;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {int64_t(uint64_t(ticks) + uint64_t(other.ticks))}; }
    TimeSpan operator-(TimeSpan other) const { return {int64_t(uint64_t(ticks) - uint64_t(other.ticks))}; }
};

/// A moment in ticks of 100 ns since 1 January of year 1. Whether it is local or universal is its holder's knowledge.
struct DateTime {
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    int64_t ticks = 0;

    /// Nothing for a date or a time of day that does not exist.
    static std::optional<DateTime> FromCalendar(const Calendar& calendar);
    static DateTime FromUnixSeconds(double seconds);

    Calendar ToCalendar() const;
    /// "2026-03-09T14:05:00"
    std::string ToString() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {(TimeSpan{ticks} + span).ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{ticks} - span).ticks}; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan{ticks} - TimeSpan{earlier.ticks}; }
};

}  // namespace Engine
