#pragma once
// TimeSpan: a signed length of time in ticks of 100 ns, as .NET's TimeSpan, whose text forms the data files
// use. The components (days, hours, minutes, seconds, milliseconds) take the sign of the span; the totals
// are fractional.
//
// The From* factories take a double and round it to the nearest whole millisecond, half away from zero, as
// .NET's does. Arithmetic that leaves the 64-bit tick range throws std::overflow_error.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Throws std::overflow_error when the total leaves the tick range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The same length without its sign.
    TimeSpan Duration() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c": [-][d.]hh:mm:ss[.fffffff], as "{0}" prints a span.
    std::string ToString() const;
    // A standard ("c", "g", "G") or custom ("mm\:ss", "hh\:mm\:ss", "%d") format; see TimeSpanFormat.
    // Throws FormatError for a bad format.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace host
