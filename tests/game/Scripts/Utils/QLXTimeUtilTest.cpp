/*
 * Checks the conversions between seconds, display texts, day numbers and calendar dates. The two
 * text formats are plain functions of a duration. The day number and the current second come from
 * the engine's clock, which the clock tests set by hand. Odd input such as negative, infinite or
 * out-of-calendar values has a fixed result instead of failing.
 */
#include "game/Scripts/Utils/QLXTimeUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// Hours appear from 3600 seconds up, and whole days are dropped: 90061 is one day plus 3661
// seconds and reads 01:01:01. A full day therefore shows zeros but keeps its hours field. Negative
// and NaN durations read 00:00.
TEST(QLXTimeUtil, ClockTextsFollowTheThreeRules) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},         {7.9f, "00:07"},      {59.99f, "00:59"},      {60, "01:00"},
        {309, "05:09"},       {3599, "59:59"},      {3600, "01:00:00"},     {90061, "01:01:01"},
        {86400, "00:00:00"},  {3599.9996f, "00:00"},  // rounded to 3600 s: its minutes and seconds are 0
        {-5, "00:00"},        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "02:48:05"},  // the longest duration
        {1e30f, "02:48:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(QLXTimeUtil::ParseSecondToTime(c.seconds, ":"), c.text) << c.seconds;
    EXPECT_EQ(QLXTimeUtil::ParseSecondToTime(309, "."), "05.09");
}

// The largest value leaves 55807 seconds after its whole days, which is 15h30m7s. Negative values
// count as 0.
TEST(QLXTimeUtil, CountdownTextsHaveNoLeadingZerosAndDropWholeDays) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "0h0m0s"},       {59, "0h0m59s"},     {3661, "1h1m1s"},
        {90061, "1h1m1s"},   {86400, "0h0m0s"},   {-61, "0h0m0s"},
        {std::numeric_limits<std::int64_t>::min(), "0h0m0s"},
        {std::numeric_limits<std::int64_t>::max(), "15h30m7s"},
    };
    for (const auto& c : cases) EXPECT_EQ(QLXTimeUtil::ParseSecondToFormatHHMMSS(c.seconds), c.text) << c.seconds;
}

class QLXTimeUtilClockTest : public host::testing::EngineTest {};

TEST_F(QLXTimeUtilClockTest, TheDayNumberChangesExactlyAtMidnightUtcAndCountsOnAfter2038) {
    const struct {
        std::int64_t seconds;
        int day;
    } cases[] = {
        {86399, 0},
        {86400, 1},
        {2147483647, 24855},     // 2038-01-19 03:14:07
        {2147483648 + 86400, 24856},
        {4102444800, 47482},     // 2100-01-01
    };
    for (const auto& c : cases) {
        // The clock takes milliseconds. Seconds 86399 and 86400 lie on the two sides of the first
        // midnight, so the day goes from 0 to 1.
        clock->SetUtcNowMs(c.seconds * 1000);
        EXPECT_EQ(QLXTimeUtil::UtcSecondNow(), c.seconds);
        EXPECT_EQ(QLXTimeUtil::UtcDayNow(), c.day) << c.seconds;
    }
}

TEST_F(QLXTimeUtilClockTest, DatesRoundTripAndOutsideTheCalendarGiveTheMinimumWithOneLine) {
    const host::DateTime date = QLXTimeUtil::SecondToUtcDate(1700000000);
    EXPECT_EQ(date.year(), 2023);
    EXPECT_EQ(QLXTimeUtil::DateToSecond(date), 1700000000);
    EXPECT_EQ(QLXTimeUtil::DateToSecond(host::DateTime::UnixEpoch()), 0);

    // Emptied so that the count below covers just the conversion that is out of range.
    log->Clear();
    EXPECT_EQ(QLXTimeUtil::SecondToUtcDate(std::numeric_limits<std::int64_t>::max()).ticks(), 0);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace velmo
