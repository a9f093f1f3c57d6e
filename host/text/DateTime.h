#pragma once
// DateTime: a calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with a kind (UTC,
// local or unspecified), as C#'s DateTime. Years run from 1 to 9999; building or moving a date outside them
// throws std::out_of_range.
//
// Comparison looks at the ticks only, never at the kind (as in C#). A date does not know a time zone: local
// time is UTC plus an offset the caller passes in (the host clock supplies it).

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/text/TimeSpan.h"

namespace host {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, unspecified: what a default date and a failed parse give.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    // UTC dates that many seconds or milliseconds after 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime SpecifyKind(DateTime date, DateTimeKind kind) { return DateTime(date.ticks_, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Seconds or milliseconds since 1970-01-01 00:00:00, truncated toward zero. The kind is not looked at.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    std::int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The Add* taking a double round to whole milliseconds, half away from zero.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    // UTC to local and back with the local offset from UTC. A UTC date stays as it is under ToUniversalTime,
    // a local one under ToLocalTime; an unspecified one counts as local for the first and as UTC for the
    // second. A result past either end of the calendar is held at that end.
    DateTime ToLocalTime(TimeSpan localOffset) const;
    DateTime ToUniversalTime(TimeSpan localOffset) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "G": MM/dd/yyyy h:mm:ss tt, as "{0}" prints a date ("03/07/2025 2:05:00 PM").
    std::string ToString() const;
    // A standard or custom date format (see DateFormat). Throws FormatError for a bad format.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace host
