/*
 * Checks the arithmetic of TimeSpan and its text forms. Spans are built from components, ticks or
 * fractional units, then read back as components, totals, ticks or strings. Formatting is reached
 * by two routes, which differ on a bad format: TimeSpanFormat::Format returns nullopt and ToString
 * throws.
 */
#include "host/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "host/text/FormatError.h"
#include "host/text/TimeSpanFormat.h"
#include "tests/host/text/TextPrinters.h"

namespace {

using host::TimeSpan;
using host::TimeSpanFormat;

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 3);
    EXPECT_EQ(span.seconds(), 4);
    EXPECT_EQ(span.milliseconds(), 5);
    // 86400 + 7200 + 180 + 4 + 0.005 seconds.
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(TimeSpan(90, 0, 0).totalHours(), 90.0);
}

TEST(TimeSpan, NegativeSpansHaveNegativeComponents) {
    const TimeSpan span = TimeSpan::FromSeconds(-65);
    // Division truncates toward zero, so -65 seconds splits into -1 minute and -5 seconds, not -2
    // and 55.
    EXPECT_EQ(span.minutes(), -1);
    EXPECT_EQ(span.seconds(), -5);
    EXPECT_EQ(span.Duration(), TimeSpan::FromSeconds(65));
    EXPECT_EQ(-span, TimeSpan::FromSeconds(65));
}

TEST(TimeSpan, FactoriesRoundToWholeMilliseconds) {
    // 1.0005 s is 1000.5 ms, which rounds to 1001 ms of 10'000 ticks each. Halves go away from
    // zero, as the two 0.5 ms cases below show for both signs.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).ticks(), 10'010'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00025).ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
}

TEST(TimeSpan, OverflowThrows) {
    const TimeSpan max(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(max + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan(std::numeric_limits<std::int64_t>::min()) - TimeSpan(1), std::overflow_error);
    // The value is finite, but its tick count does not fit 64 bits. NaN is a different error, an
    // invalid argument.
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(TimeSpanFormat, StandardFormats) {
    EXPECT_EQ(TimeSpan(0, 1, 5, 3).ToString(), "01:05:03");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(-65).ToString(), "-00:01:05");
    // "g" drops a zero day and trailing zeros of the fraction; "G" keeps the day and seven
    // fraction digits.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString("g"), "1:2:03:04.005");
    EXPECT_EQ(TimeSpan(0, 2, 3, 4).ToString("g"), "2:03:04");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString("G"), "1:02:03:04.0050000");
    EXPECT_EQ(TimeSpan(0, 2, 3, 4).ToString("G"), "0:02:03:04.0000000");
}

TEST(TimeSpanFormat, CustomFormats) {
    const struct {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan(0, 65, 3), "mm\\:ss", "05:03"},
        {TimeSpan::FromSeconds(-65), "mm\\:ss", "01:05"},  // no sign in custom formats
        {TimeSpan::FromSeconds(3661), "hh\\:mm\\:ss", "01:01:01"},
        {TimeSpan(2, 0, 0, 0), "%d", "2"},
        {TimeSpan(1, 2, 0, 0), "d\\d\\ h\\h", "1d 2h"},
        {TimeSpan(3, 4, 0, 0), "dd", "03"},
        {TimeSpan(0, 0, 3, 0), "'Time: 'mm", "Time: 03"},
        {TimeSpan(0, 0, 0, 4, 5), "ss\\.fff", "04.005"},
        {TimeSpan(0, 0, 0, 4, 500), "s\\.FFF", "4.5"},
        {TimeSpan(0, 0, 0, 4), "s\\.FFF", "4."},
        {TimeSpan(9, 0, 0), "h\\:m", "9:0"},
    };
    // Components are printed, not totals: 65 minutes become one hour and "05". F digits vanish
    // when zero, but the escaped dot before them stays, giving "4.".
    for (const auto& c : cases)
        EXPECT_EQ(TimeSpanFormat::Format(c.span, c.format), std::optional<std::string>(c.expected))
            << c.format;
}

TEST(TimeSpanFormat, BadFormatsAreDetected) {
    const TimeSpan span(0, 1, 5);
    // Literals such as the colon need a backslash or quotes, and a lone custom letter needs a
    // leading percent sign. The others are overlong runs, an unclosed quote, a dangling escape and
    // an unknown letter.
    for (const char* format :
         {"mm:ss", "d", "h", "hhh", "'abc", "mm\\", "%", "%%", "ffffffff", "x", "ddddddddd"})
        EXPECT_EQ(TimeSpanFormat::Format(span, format), std::nullopt) << format;
    EXPECT_THROW(span.ToString("mm:ss"), host::FormatError);
}

}  // namespace
