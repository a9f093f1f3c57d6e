/*
 * Pins down the calendar behaviour of DateTime: splitting a date into fields, Unix time
 * conversion, arithmetic, range limits and the shift between UTC and local time. The tests are
 * independent and share no state; each builds its own dates and compares them with dates built
 * from fields. Because equality looks at the instant and not at the kind, tests that care about
 * the kind check it in a separate expectation.
 */
#include "host/text/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "tests/host/text/TextPrinters.h"

namespace {

using host::DateTime;
using host::DateTimeKind;
using host::DayOfWeek;
using host::TimeSpan;

TEST(DateTime, FieldsOfADate) {
    const DateTime date(2024, 2, 29, 23, 59, 58, 123, DateTimeKind::Utc);
    EXPECT_EQ(date.year(), 2024);
    EXPECT_EQ(date.month(), 2);
    EXPECT_EQ(date.day(), 29);
    EXPECT_EQ(date.hour(), 23);
    EXPECT_EQ(date.minute(), 59);
    EXPECT_EQ(date.second(), 58);
    EXPECT_EQ(date.millisecond(), 123);
    EXPECT_EQ(date.kind(), DateTimeKind::Utc);
    // 2024 is a leap year, so February 29 is day 31 + 29 = 60 of the year.
    EXPECT_EQ(date.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(date.dayOfYear(), 60);
    EXPECT_EQ(date.date(), DateTime(2024, 2, 29));
    // date() drops the time but keeps the kind; the comparison above cannot show that, since it
    // ignores kinds.
    EXPECT_EQ(date.date().kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.timeOfDay(), TimeSpan(0, 23, 59, 58, 123));
}

TEST(DateTime, CalendarEdges) {
    EXPECT_EQ(DateTime().dayOfWeek(), DayOfWeek::Monday);  // 0001-01-01
    EXPECT_EQ(DateTime(2021, 1, 3).dayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue().year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().day(), 31);
    // A century year is a leap year only when 400 divides it, so 1900 is not and 2000 is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // Every day of a leap century round-trips through its fields.
    for (DateTime d(2000, 1, 1); d < DateTime(2001, 1, 1); d = d.AddDays(1))
        EXPECT_EQ(DateTime(d.year(), d.month(), d.day()), d);
}

TEST(DateTime, UnixSecondsRoundTrip) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).kind(), DateTimeKind::Utc);
    // The values sit on edges: 86399 is the last second of the first day, 2208988800 no longer
    // fits in 32 signed bits, and 253402300799 is the last second of the year 9999.
    for (const std::int64_t s :
         {std::int64_t(0), std::int64_t(1), std::int64_t(86399), std::int64_t(1700000000), std::int64_t(-1),
          std::int64_t(2208988800), std::int64_t(253402300799)})
        EXPECT_EQ(DateTime::FromUnixSeconds(s).ToUnixSeconds(), s);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).ToUnixMilliseconds(), 1700000000123);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).millisecond(), 123);
    // Before the epoch the seconds truncate toward zero.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0);
}

TEST(DateTime, ArithmeticRoundsToMilliseconds) {
    const DateTime start(2025, 3, 7, 14, 5, 0);
    EXPECT_EQ(start.AddSeconds(1.5), DateTime(2025, 3, 7, 14, 5, 1, 500));
    // 0.0004 seconds is 0.4 milliseconds, which rounds to none, so the date does not move.
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    // February 2025 has 28 days, so seven days before March 7 is February 28.
    EXPECT_EQ(start.AddDays(-7), DateTime(2025, 2, 28, 14, 5, 0));
    EXPECT_EQ(start.AddHours(10), DateTime(2025, 3, 8, 0, 5, 0));
    EXPECT_EQ(start + TimeSpan(1, 0, 0), DateTime(2025, 3, 7, 15, 5, 0));
    // With four arguments a TimeSpan starts with days, with three it starts with hours; this one
    // is a whole day.
    EXPECT_EQ(start - TimeSpan(1, 0, 0, 0), DateTime(2025, 3, 6, 14, 5, 0));
    EXPECT_EQ(DateTime(2025, 3, 7) - DateTime(2025, 3, 6, 12, 0, 0), TimeSpan(12, 0, 0));
    EXPECT_EQ(start.AddSeconds(30).kind(), start.kind());
}

TEST(DateTime, LeavingTheCalendarThrows) {
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 2, 30), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // So many days fit in no 64-bit integer, so the range has to be checked before the double is
    // converted.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    // One second past the largest value that round-trips above; the next line is one second before
    // 0001-01-01.
    EXPECT_THROW(DateTime::FromUnixSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
}

TEST(DateTime, LocalTimeIsUtcPlusTheGivenOffset) {
    const TimeSpan offset(7, 0, 0);
    const DateTime utc(2025, 1, 1, 20, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime(offset);
    // 20:00 plus seven hours is 27:00, that is 03:00 on the next day.
    EXPECT_EQ(local, DateTime(2025, 1, 2, 3, 0, 0));
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    // A date that is already local is not shifted again, and likewise a UTC date taken to UTC
    // below.
    EXPECT_EQ(local.ToLocalTime(offset), local);
    EXPECT_EQ(local.ToUniversalTime(offset), utc);
    EXPECT_EQ(utc.ToUniversalTime(offset), utc);
    // An unspecified date counts as local when taken to UTC.
    EXPECT_EQ(DateTime(2025, 1, 2, 3, 0, 0).ToUniversalTime(offset), utc);
    // Past the ends of the calendar the result is held there.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(offset), DateTime::MinValue());
    // Unlike AddTicks, which throws past the end, the conversion clamps.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(offset), DateTime::MaxValue());
}

TEST(DateTime, ComparisonIgnoresTheKind) {
    EXPECT_EQ(DateTime(2025, 1, 1, DateTimeKind::Utc), DateTime(2025, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2025, 1, 1), DateTime(2025, 1, 2));
}

}  // namespace
