/*
 * Converts between Unix counts, DateTime values and short texts, mostly by whole-number arithmetic
 * around host::DateTime. The current time is read from the current engine's clock, so those calls
 * need an engine; ElapsedTime asks the Android system clock instead.
 */
#include "ui-framework/Utils/DateUtils.h"

#include <stdexcept>

#include "host/core/Engine.h"
#include "host/device/AndroidActivity.h"
#include "host/text/DateFormat.h"
#include "host/text/Format.h"

namespace tarn::utils {

using host::DateTime;

namespace {

// The calendar's ends in Unix seconds (0001-01-01 and 9999-12-31 23:59:59).
constexpr std::int64_t kMinSeconds = -62'135'596'800;
constexpr std::int64_t kMaxSeconds = 253'402'300'799;

host::Clock& clock() { return host::Engine::Current().clock(); }

}  // namespace

std::int64_t DateUtils::UtcSecondNow() { return clock().UtcNowMs() / 1000; }
std::int64_t DateUtils::UtcMilisecondNow() { return clock().UtcNowMs(); }
int DateUtils::UtcDayNow() { return SecondsToUtcDay(UtcSecondNow()); }
int DateUtils::SecondsToUtcDay(std::int64_t seconds) { return static_cast<int>(seconds / TotalSecondsPerDay); }

DateTime DateUtils::SecondToUtcDate(std::int64_t second) { return DateTime::FromUnixSeconds(second); }
DateTime DateUtils::MilisecondToUtcDate(std::int64_t milliSec) { return DateTime::FromUnixMilliseconds(milliSec); }

DateTime DateUtils::HourToUtcDate(std::int64_t hours) {
    // Checked before multiplying: a damaged count must not overflow.
    if (hours < kMinSeconds / 3600 || hours > kMaxSeconds / 3600) throw std::out_of_range("Hours out of range");
    // The last hour let through is 70,389,527, which is 9999-12-31 23:00; one more would pass the
    // calendar's end.
    return DateTime::FromUnixSeconds(hours * 3600);
}

// The product is 64 bits wide: day 24,856 already makes 2,147,558,400 seconds, too many for a
// 32-bit int.
DateTime DateUtils::DayToUtcDate(int day) { return DateTime::FromUnixSeconds(std::int64_t{day} * TotalSecondsPerDay); }

std::int64_t DateUtils::DateToUtcSecond(const DateTime& dateTime) { return dateTime.ToUnixSeconds(); }

std::pair<std::int64_t, std::int64_t> DateUtils::GetHourMinute(std::int64_t second) {
    const std::int64_t hours = second / 3600;
    // For 3725 seconds: 1 hour, then 62 whole minutes less 60, giving {1, 2}.
    return {hours, second / 60 - hours * 60};
}

DateTime DateUtils::ParseStringToDate(std::string_view str, std::string_view format) {
    return host::DateFormat::ParseExact(str, format).value_or(DateTime::MinValue());
}

std::string DateUtils::ParseTimeSpanToHHMMSS(const host::TimeSpan& span) {
    return host::Format("{0:00}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
}

std::string DateUtils::ParseTimeSpanToMMSS(const host::TimeSpan& span) {
    return host::Format("{0:00}:{1:00}", span.minutes(), span.seconds());
}

std::string DateUtils::DateToString(const DateTime& date) {
    // Only the current time is shifted to local time. The given date is compared and printed as it
    // stands, so a caller holding a UTC date must convert it first.
    const DateTime localNow = DateTime::FromUnixMilliseconds(clock().UtcNowMs())
                                  .ToLocalTime(host::TimeSpan::FromMinutes(clock().LocalOffsetMinutes()));
    const bool today = date.day() == localNow.day() && date.month() == localNow.month() && date.year() == localNow.year();
    return date.ToString(today ? "HH:mm" : "MM/dd/yyyy HH:mm");
}

int DateUtils::ToIso8601Weeknumber(const DateTime& date) {
    // An ISO week belongs to the year that holds its Thursday, so the week is counted from that
    // day. Friday 2021-01-01 has offset 4 and moves back one day to 2020-12-31, day 366: 365 / 7 +
    // 1 gives week 53.
    const DateTime thursday = date.AddDays(3 - DayOffset(date.dayOfWeek()));
    return (thursday.dayOfYear() - 1) / 7 + 1;
}

// Adding 6 instead of subtracting 1 keeps Sunday from going negative: 0 gives 6, and Monday's 1
// gives 7 % 7 = 0.
int DateUtils::DayOffset(host::DayOfWeek weekDay) { return (static_cast<int>(weekDay) + 6) % 7; }

DateTime DateUtils::StartOfWeek() {
    const DateTime now = DateTime::FromUnixMilliseconds(clock().UtcNowMs());
    return now.AddDays(-static_cast<int>(now.dayOfWeek()));
}

std::int64_t DateUtils::ElapsedTime() {
    return host::AndroidActivity::Instance().CallStatic<std::int64_t>(host::AndroidActivity::kSystemClock,
                                                                       "elapsedRealtime");
}

std::int64_t DateUtils::DayUtcNowFromMiliseconds() {
    // Reads the uptime as if it were a Unix time, so boot counts as 1970-01-01: 90,000,000 ms
    // become 90,000 s, which is 1 day.
    return DateTime::FromUnixMilliseconds(ElapsedTime()).ToUnixSeconds() / TotalSecondsPerDay;
}

}  // namespace tarn::utils
