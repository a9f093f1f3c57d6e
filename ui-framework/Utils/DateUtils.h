#pragma once
// DateUtils: Unix time (seconds or milliseconds since 1970-01-01 00:00:00 UTC), day numbers and dates,
// short clock texts, and the device's time since boot. Every "now" is the engine's clock, so tests run on a
// ManualClock. Dates built here are UTC; a count that leaves the years 1 to 9999 throws std::out_of_range.
//
//   if (DateUtils::UtcDayNow() != savedDay) ResetDailies();
//   label->SetText(DateUtils::ParseTimeSpanToMMSS(remaining));   // "05:03"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/text/DateTime.h"
#include "host/text/TimeSpan.h"

namespace tarn::utils {

class DateUtils {
public:
    static constexpr std::int64_t TotalSecondsPerDay = 86400;

    static std::int64_t UtcSecondNow();
    static std::int64_t UtcMilisecondNow();
    static int UtcDayNow();
    // Truncated toward zero (−1 gives 0).
    static int SecondsToUtcDay(std::int64_t seconds);

    static host::DateTime SecondToUtcDate(std::int64_t second);
    static host::DateTime MilisecondToUtcDate(std::int64_t milliSec);
    static host::DateTime HourToUtcDate(std::int64_t hours);
    static host::DateTime DayToUtcDate(int day);
    // Unix seconds, truncated toward zero; the kind is not looked at.
    static std::int64_t DateToUtcSecond(const host::DateTime& dateTime);

    // Whole hours and the minutes within the last hour.
    static std::pair<std::int64_t, std::int64_t> GetHourMinute(std::int64_t second);

    // The date read with exactly that pattern (en-US); the minimum date when the text does not match.
    static host::DateTime ParseStringToDate(std::string_view str, std::string_view format);
    // "hh:mm:ss" and "mm:ss" of the span's components (days, and for the second hours, dropped).
    static std::string ParseTimeSpanToHHMMSS(const host::TimeSpan& span);
    static std::string ParseTimeSpanToMMSS(const host::TimeSpan& span);
    // "HH:mm" for a date on today's local date, else "MM/dd/yyyy HH:mm".
    static std::string DateToString(const host::DateTime& date);

    static int ToIso8601Weeknumber(const host::DateTime& date);
    // A week day from Sunday = 0 renumbered from Monday = 0.
    static int DayOffset(host::DayOfWeek weekDay);
    // The latest Sunday at the current time of day (UTC).
    static host::DateTime StartOfWeek();

    // Milliseconds since the device booted, deep sleep included (the Android system clock).
    static std::int64_t ElapsedTime();
    // The whole days the device has been running.
    static std::int64_t DayUtcNowFromMiliseconds();
};

}  // namespace tarn::utils
