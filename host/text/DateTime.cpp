/*
 * Holds a point in time as a count of ticks from 0001-01-01 together with a kind, and works out
 * the calendar parts from that count when asked. The constructors check their input and throw
 * out_of_range, so arithmetic that leaves the calendar throws too, while conversion between local
 * and universal time stops at the calendar's ends. Conversion to text is left to DateFormat.
 */
#include "host/text/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "host/text/DateFormat.h"
#include "host/text/FormatError.h"

namespace host {
namespace {

constexpr int kDaysPerYear = 365;
// 1,461 days with one leap day; a century loses one (36,524 days) and four centuries regain one
// (146,097).
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// Days before each month. The thirteenth entry is the length of the year, so December needs no
// special case.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kMaxMilliseconds = std::int64_t(3'652'059) * 86'400'000;  // to 10000-01-01
constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

struct CalendarDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Takes whole blocks of 400, 100, 4 and 1 years off the day number, then looks up the month in
// what remains.
CalendarDate ToCalendar(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last day of a 400-year block, day 146,096, divides to 4 because the fourth century is a
    // day longer. It still belongs to that century.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    // Likewise 31 December of a leap year: 1,460 / 365 is 4, but the day belongs to the fourth
    // year.
    if (y1 == 4) y1 = 3;
    n -= y1 * kDaysPerYear;
    // Block 24 ends in a century year, which is a leap year just in the last century of the 400.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a month that is never too late, as no month is longer than 31 days; the
    // loop then moves forward. Day 59 of an ordinary year starts at month 2 and ends at 3, 1
    // March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    return CalendarDate{y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, m, n - days[m - 1] + 1, n + 1};
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("Date out of range");
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) throw std::out_of_range("Day out of range");
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    // Days of the full years before, with their leap days, then the days within this year. For
    // 2024-01-01 that is 738,395 + 505 - 20 + 5 = 738,885.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    // Neither hour 24 nor a leap second 60 is accepted.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("Time out of range");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("Date out of range");
    return ticks;
}

// ticks + sign x offset, held within the calendar.
std::int64_t Shifted(std::int64_t ticks, std::int64_t offset, int sign) {
    std::int64_t moved = 0;
    const bool overflow = sign > 0 ? __builtin_add_overflow(ticks, offset, &moved)
                                   : __builtin_sub_overflow(ticks, offset, &moved);
    // An overflow downwards, from adding a negative offset or subtracting a positive one, gives
    // the first tick; the other direction gives the last.
    if (overflow) return (offset < 0) == (sign > 0) ? 0 : DateTime::MaxTicks;
    return moved < 0 ? 0 : moved > DateTime::MaxTicks ? DateTime::MaxTicks : moved;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Checked before the multiplication, which could overflow for a large count.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds)
        throw std::out_of_range("Unix time out of range");
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // The extra 999 admits the milliseconds of the last second.
    if (milliseconds < kMinUnixSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999)
        throw std::out_of_range("Unix time out of range");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month out of range");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Ignores kind_, so a local time must go through ToUniversalTime first.
std::int64_t DateTime::ToUnixSeconds() const {
    return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

int DateTime::year() const {
    return ToCalendar(ticks_).year;
}
int DateTime::month() const {
    return ToCalendar(ticks_).month;
}
int DateTime::day() const {
    return ToCalendar(ticks_).day;
}
int DateTime::dayOfYear() const {
    return ToCalendar(ticks_).dayOfYear;
}

// 2024-01-01 is day 738,885, and 738,886 % 7 is 1, Monday.
DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    // Catches overflow of the sum itself; the constructor checks the calendar range.
    if (__builtin_add_overflow(ticks_, ticks, &sum)) throw std::out_of_range("Date out of range");
    return DateTime(sum, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // The cast below truncates, so this rounds halves away from zero: 1.5 gives 2 and -1.5 gives
    // -2.
    const double rounded = value + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated test so that NaN, which fails both comparisons, throws as well.
    if (!(rounded > -static_cast<double>(kMaxMilliseconds) &&
          rounded < static_cast<double>(kMaxMilliseconds)))
        throw std::out_of_range("Date out of range");
    return AddTicks(static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

// Rounded to whole milliseconds, as in the other methods built on AddMilliseconds: 0.0004 seconds
// adds nothing.
DateTime DateTime::AddSeconds(double value) const {
    return AddMilliseconds(value * 1000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddMilliseconds(value * 60'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddMilliseconds(value * 3'600'000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddMilliseconds(value * 86'400'000.0);
}

DateTime DateTime::ToLocalTime(TimeSpan localOffset) const {
    // Any kind but Local is taken as universal time and shifted.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Shifted(ticks_, localOffset.ticks(), +1), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(TimeSpan localOffset) const {
    // Here any kind but Utc is taken as local time.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Shifted(ticks_, localOffset.ticks(), -1), DateTimeKind::Utc);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t difference = 0;
    // Subtracts directly, since negating the smallest span would overflow.
    if (__builtin_sub_overflow(ticks_, span.ticks(), &difference))
        throw std::out_of_range("Date out of range");
    return DateTime(difference, kind_);
}

std::string DateTime::ToString() const {
    // "G" is a known format, so the optional holds a value.
    return *DateFormat::Format(*this, "G");
}

std::string DateTime::ToString(std::string_view format) const {
    auto text = DateFormat::Format(*this, format);
    if (!text) throw FormatError("Bad date format: " + std::string(format));
    return *text;
}

}  // namespace host
