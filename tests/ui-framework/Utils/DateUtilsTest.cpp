/*
 * Checks conversions between epoch counts and dates, the parsing and formatting of dates and
 * spans, week numbers, and the functions that read the current time. The plain tests need no
 * engine. Those on DateUtilsNow run with an engine whose clock they set by hand, so their results
 * do not depend on the real date. The last test runs a sample of the formatting again under a
 * process locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "host/device/AndroidActivity.h"
#include "host/device/Application.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/DateUtils.h"
#include "ui-framework/Utils/OxUtils.h"

namespace {

using host::DateTime;
using host::DateTimeKind;
using host::TimeSpan;
using tarn::utils::DateUtils;
using tarn::utils::OxUtils;

constexpr std::int64_t kMs20260101 = 1767225600000;  // a Thursday

using DateUtilsNow = host::testing::EngineTest;

TEST(DateUtils, DayNumbersTruncateTowardZero) {
    EXPECT_EQ(DateUtils::SecondsToUtcDay(86399), 0);
    EXPECT_EQ(DateUtils::SecondsToUtcDay(86400), 1);
    // Division toward zero makes day 0 almost two days long, from second -86399 to 86399. The
    // first negative day starts at -86400.
    EXPECT_EQ(DateUtils::SecondsToUtcDay(-1), 0);
    EXPECT_EQ(DateUtils::SecondsToUtcDay(-86400), -1);
}

TEST(DateUtils, CountsToDatesAndBack) {
    EXPECT_EQ(DateUtils::DayToUtcDate(0), DateTime(1970, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(DateUtils::DayToUtcDate(0).kind(), DateTimeKind::Utc);
    // 25 hours is one full day plus one hour, hence 01:00 on 2 January.
    EXPECT_EQ(DateUtils::HourToUtcDate(25), DateTime(1970, 1, 2, 1, 0, 0));
    EXPECT_EQ(DateUtils::MilisecondToUtcDate(1500), DateTime(1970, 1, 1, 0, 0, 1, 500));
    // The values cover a second before the epoch and one beyond the range of 32 bits.
    for (std::int64_t s : {std::int64_t{0}, std::int64_t{1767225600}, std::int64_t{-1}, std::int64_t{4102444800}})
        EXPECT_EQ(DateUtils::DateToUtcSecond(DateUtils::SecondToUtcDate(s)), s);
    EXPECT_EQ(DateUtils::DateToUtcSecond(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);  // toward zero
}

TEST(DateUtils, DamagedCountsThrowOutOfRangeBeforeOverflowing) {
    constexpr auto big = std::numeric_limits<std::int64_t>::max();
    constexpr auto small = std::numeric_limits<std::int64_t>::min();
    // 253402300800 is the first second of the year 10000, one past the last date that can be held.
    // The two limits would overflow if they were scaled before the range check.
    for (std::int64_t v : {big, small, std::int64_t{253402300800}}) EXPECT_THROW(DateUtils::SecondToUtcDate(v), std::out_of_range);
    for (std::int64_t v : {big, small}) {
        EXPECT_THROW(DateUtils::MilisecondToUtcDate(v), std::out_of_range);
        EXPECT_THROW(DateUtils::HourToUtcDate(v), std::out_of_range);
    }
    EXPECT_THROW(DateUtils::DayToUtcDate(std::numeric_limits<int>::max()), std::out_of_range);
    EXPECT_NO_THROW(DateUtils::DayToUtcDate(2932896));  // 9999-12-31
}

TEST(DateUtils, HoursMinutesAndSpanTexts) {
    // 3725 s is 1 h 2 min 5 s, and the seconds are dropped without rounding.
    EXPECT_EQ(DateUtils::GetHourMinute(3725), std::make_pair(std::int64_t{1}, std::int64_t{2}));
    EXPECT_EQ(DateUtils::GetHourMinute(59), std::make_pair(std::int64_t{0}, std::int64_t{0}));
    // 65 minutes is 1 h 5 min, and this format leaves the hour out. The next one leaves out the
    // day in the same way, so longer spans lose their top part.
    EXPECT_EQ(DateUtils::ParseTimeSpanToMMSS(TimeSpan(0, 65, 3)), "05:03");
    EXPECT_EQ(DateUtils::ParseTimeSpanToHHMMSS(TimeSpan(1, 2, 0, 0)), "02:00:00");
    EXPECT_EQ(DateUtils::ParseTimeSpanToHHMMSS(TimeSpan(0, 9, 8, 7)), "09:08:07");
}

TEST(DateUtils, ParseStringToDateMatchesThePatternExactly) {
    // A day that does not exist is not rolled over into March. Failure is reported as MinValue,
    // not by an exception, so callers have to compare against it.
    EXPECT_EQ(DateUtils::ParseStringToDate("31/02/2024", "dd/MM/yyyy"), DateTime::MinValue());
    EXPECT_EQ(DateUtils::ParseStringToDate("29/02/2024", "dd/MM/yyyy"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateUtils::ParseStringToDate("03/07/2025 14:05", "MM/dd/yyyy HH:mm"), DateTime(2025, 3, 7, 14, 5, 0));
    EXPECT_EQ(DateUtils::ParseStringToDate("2025-03-07", "dd/MM/yyyy"), DateTime::MinValue());
    EXPECT_EQ(DateUtils::ParseStringToDate("", "yyyy"), DateTime::MinValue());
}

TEST(DateUtils, IsoWeeksAndWeekDays) {
    // ISO weeks start on Monday and belong to the year of their Thursday. Sunday 3 January 2021
    // therefore still lies in week 53 of 2020, and Monday 30 December 2024 already lies in week 1
    // of 2025.
    EXPECT_EQ(DateUtils::ToIso8601Weeknumber(DateTime(2021, 1, 3)), 53);
    EXPECT_EQ(DateUtils::ToIso8601Weeknumber(DateTime(2021, 1, 4)), 1);
    EXPECT_EQ(DateUtils::ToIso8601Weeknumber(DateTime(2024, 12, 30)), 1);
    EXPECT_EQ(DateUtils::ToIso8601Weeknumber(DateTime(2026, 6, 15)), 25);
    // Offsets count from Monday, so Sunday is the last day. StartOfWeek below goes back to a
    // Sunday instead; the two do not share a first day.
    EXPECT_EQ(DateUtils::DayOffset(host::DayOfWeek::Sunday), 6);
    EXPECT_EQ(DateUtils::DayOffset(host::DayOfWeek::Monday), 0);
}

TEST_F(DateUtilsNow, NowComesFromTheEngineClock) {
    clock->SetUtcNowMs(kMs20260101 + 86400 * 1000 + 1234);
    EXPECT_EQ(DateUtils::UtcMilisecondNow(), kMs20260101 + 86400 * 1000 + 1234);
    EXPECT_EQ(DateUtils::UtcSecondNow(), kMs20260101 / 1000 + 86401);
    // 1767225600 / 86400 = 20454 for 1 January 2026, plus the one day added to the clock.
    EXPECT_EQ(DateUtils::UtcDayNow(), 20455);
    EXPECT_EQ(OxUtils::GetTotalDaysFromEpochUtc(), 20455);
    clock->SetUtcNowMs(std::int64_t{2147483648} * 1000);  // past 19 January 2038
    // 2147483648 is one more than a signed 32-bit number holds. Divided by 86400 it gives 24855
    // whole days.
    EXPECT_EQ(DateUtils::UtcDayNow(), 24855);
}

TEST_F(DateUtilsNow, StartOfWeekIsTheLastSundayAtTheSameTimeOfDay) {
    clock->SetUtcNowMs(kMs20260101 + (10 * 3600 + 30 * 60) * 1000);  // Thursday 10:30
    // Thursday goes back four days to Sunday 28 December, across the year's end, and keeps 10:30.
    EXPECT_EQ(DateUtils::StartOfWeek(), DateTime(2025, 12, 28, 10, 30, 0));
    clock->SetUtcNowMs(kMs20260101 + 3 * 86400 * 1000);  // Sunday 00:00
    // On a Sunday it goes back no days at all, not a full week.
    EXPECT_EQ(DateUtils::StartOfWeek(), DateTime(2026, 1, 4));
}

TEST_F(DateUtilsNow, DateToStringShortensTodayInLocalTime) {
    clock->SetUtcNowMs(kMs20260101 + 20 * 3600 * 1000);  // 2026-01-01 20:00 UTC
    clock->SetLocalOffsetMinutes(8 * 60);                // already 2 January locally
    // The local time is 04:00 on 2 January, so this date counts as today and just its time is
    // shown. 1 January, still today in UTC, gets the full text.
    EXPECT_EQ(DateUtils::DateToString(DateTime(2026, 1, 2, 14, 5, 0)), "14:05");
    EXPECT_EQ(DateUtils::DateToString(DateTime(2026, 1, 1, 14, 5, 0)), "01/01/2026 14:05");
    // A date of kind Utc is printed as it stands: 09:05, not 17:05 with the eight hours added.
    EXPECT_EQ(DateUtils::DateToString(DateTime(2025, 3, 7, 9, 5, 0, 0, DateTimeKind::Utc)), "03/07/2025 09:05");
}

TEST_F(DateUtilsNow, ElapsedTimeReadsTheSystemClockThroughTheBridge) {
    clock->SetSecondsSinceBoot(3 * 86400 + 5.5);
    // Milliseconds since boot, with the half second kept as 500.
    EXPECT_EQ(DateUtils::ElapsedTime(), (3 * 86400 + 5) * 1000 + 500);
    EXPECT_EQ(DateUtils::DayUtcNowFromMiliseconds(), 3);
    const auto& calls = host::AndroidActivity::Instance().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().method.find("elapsedRealtime"), std::string::npos);
}

// Every number and date text goes through the host's en-US code: a process locale with a decimal comma
// changes nothing.
TEST_F(DateUtilsNow, ResultsDoNotDependOnTheProcessLocale) {
    // Joins the results into one string, so a single comparison covers number parsing, spans and
    // dates.
    auto sample = [] {
        std::string out;
        // The value is turned into a whole number before printing, because to_string on a float
        // follows the process locale and would itself change the sample.
        for (const auto& [k, v] : OxUtils::ParseStringToDicInt_Float("1_0.5;2_1.25")) out += std::to_string(k) + "=" + std::to_string(static_cast<int>(v * 100)) + ";";
        out += OxUtils::MinutesToDHM(1500) + OxUtils::SecondsToHMS(3661, 0);
        out += DateUtils::ParseStringToDate("03/07/2025 14:05", "MM/dd/yyyy HH:mm").ToString("MM/dd/yyyy HH:mm");
        out += DateUtils::DateToString(DateTime(2025, 3, 7, 9, 5, 0));
        return out;
    };
    const std::string plain = sample();
    EXPECT_EQ(plain, "1=50;2=125;1d 1h 0m 01:01:0103/07/2025 14:0503/07/2025 09:05");

    const char* found = nullptr;
    // Locale names differ between machines, so several are tried. A failed setlocale returns null
    // and changes nothing.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // The C++ global locale is set as well as the C one, since streams and C functions can take
    // their settings from different places. Both are put back before the comparison, so later
    // tests run under the plain locale.
    const std::locale before = std::locale::global(std::locale(found));
    const std::string underComma = sample();
    std::locale::global(before);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(underComma, plain) << found;
}

}  // namespace
