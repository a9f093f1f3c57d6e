/*
 * Exercises composite formatting, where numbered placeholders with an optional alignment and
 * format are replaced by arguments of mixed types. Format throws FormatError on a bad format
 * string, while TryFormat reports the same failure as an empty optional. The part after the colon
 * is handed on according to the argument's type, so numbers, spans and dates each bring their own
 * rules and rejections.
 */
#include "host/text/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/text/DateTime.h"
#include "host/text/TimeSpan.h"
#include "tests/host/text/TextPrinters.h"

namespace {

using host::DateTime;
using host::FormatArg;
using host::TimeSpan;

TEST(CompositeFormat, PlaceholdersTakeTheirArgumentsFormats) {
    EXPECT_EQ(host::Format("{0}", 5), "5");
    EXPECT_EQ(host::Format("{0:00}", 5), "05");
    EXPECT_EQ(host::Format("{0:n0} coins", 1234), "1,234 coins");
    // Arguments are picked by index, not by the order in which placeholders appear.
    EXPECT_EQ(host::Format("{1:n0}/{0}", 1, 2500), "2,500/1");
    EXPECT_EQ(host::Format("{0}{0}", "ab"), "abab");
    // A bare number as format is a count of decimals, so 2 gives 5.00.
    EXPECT_EQ(host::Format("{0:2}%", 5.0), "5.00%");
    EXPECT_EQ(host::Format("{0:###,###,##0}", 1234567.4f), "1,234,567");
    EXPECT_EQ(host::Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(host::Format("{0}", 1.5), "1.5");
    EXPECT_EQ(host::Format("{0}", 'x'), "x");
    EXPECT_EQ(host::Format("{0}", std::string("text")), "text");
    EXPECT_EQ(host::Format("{0:}", 7), "7");
    EXPECT_EQ(host::Format("no placeholders"), "no placeholders");
}

TEST(CompositeFormat, TextsAndBoolsIgnoreTheFormat) {
    EXPECT_EQ(host::Format("{0:00}", "text"), "text");
    EXPECT_EQ(host::Format("{0:N2}", true), "True");
}

TEST(CompositeFormat, DoubledBracesAreLiteral) {
    EXPECT_EQ(host::Format("{{0}}"), "{0}");
    // The first two braces make a literal one, the third opens the placeholder; at the end one
    // brace closes it and the other two make a literal.
    EXPECT_EQ(host::Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(host::Format("}}"), "}");
    EXPECT_EQ(host::Format("{0:a}}b}", 5), "a}b");  // inside a format too
}

TEST(CompositeFormat, AlignmentPadsWithSpaces) {
    EXPECT_EQ(host::Format("[{0,5}]", "ab"), "[   ab]");
    EXPECT_EQ(host::Format("[{0,-5}]", "ab"), "[ab   ]");
    // The format is applied before the padding: 7 becomes 07, then three spaces fill the width of
    // five.
    EXPECT_EQ(host::Format("[{0,5:00}]", 7), "[   07]");
    // Spaces are allowed around the comma and the width, but not before the index, which the error
    // test below rejects.
    EXPECT_EQ(host::Format("[{0 , 4 }]", 7), "[   7]");
    // The width is a minimum; longer text is not cut.
    EXPECT_EQ(host::Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(host::Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");  // one character, two bytes
}

TEST(CompositeFormat, ErrorsAreDetected) {
    // Each format gets a single argument, so {1} fails for its index and the others for their
    // syntax.
    const char* bad[] = {"{1}", "{", "}", "{0", "{a}", "{ 0}", "{0,x}", "{0,-}", "{0:a{b}", "{0:00", "x}y"};
    for (const char* format : bad) EXPECT_EQ(host::TryFormat(format, 5), std::nullopt) << format;
    EXPECT_EQ(host::TryFormat("{0:D2}", 1.5), std::nullopt);  // a format its argument rejects
    // A colon in a span format must be escaped with a backslash, as in the span test further down.
    EXPECT_EQ(host::TryFormat("{0:mm:ss}", TimeSpan(0, 1, 5)), std::nullopt);
    EXPECT_THROW(host::Format("{1}", 5), host::FormatError);
    EXPECT_THROW(host::Format("{0}"), host::FormatError);
}

TEST(CompositeFormat, TakesAListOfArguments) {
    const std::vector<FormatArg> args{1, "a", 2.5};
    EXPECT_EQ(host::Format("{0}{1}{2}", args), "1a2.5");
    // Three arguments have the indexes 0 to 2, so 3 is one too far.
    EXPECT_EQ(host::TryFormat("{3}", args), std::nullopt);
}

TEST(CompositeFormat, SpansAndDatesUseTheirOwnFormats) {
    const TimeSpan span(0, 1, 5, 3);
    EXPECT_EQ(host::Format("{0:mm\\:ss}", span), "05:03");
    // minutes() is the component 5, not the total of 65, so the hour in the span does not show
    // here.
    EXPECT_EQ(host::Format("{0:00}:{1:00}", span.minutes(), span.seconds()), "05:03");
    EXPECT_EQ(host::Format("{0}", span), "01:05:03");
    const DateTime date(2025, 3, 7, 14, 5, 0);
    EXPECT_EQ(host::Format("{0:MM/dd/yyyy H:mm}", date), "03/07/2025 14:05");
    EXPECT_EQ(host::Format("{0}", date), "03/07/2025 2:05:00 PM");
}

}  // namespace

namespace {

TEST(Format, HexadecimalPlaceholdersKeepTheWidthOfTheArgumentsType) {
    EXPECT_EQ(host::Format("{0:X2}{1:X2}{2:X2}", 255, 136, 0), "FF8800");
    EXPECT_EQ(host::Format("#{0:x6}", 0xABCDEF), "#abcdef");
    // A negative number prints as its two's complement bits, so the argument must remember its
    // type: -1 gives 8 digits as a 32-bit int and 16 as a 64-bit one.
    EXPECT_EQ(host::Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(host::Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(host::Format("{0:X}", static_cast<unsigned char>(200)), "C8");
    EXPECT_EQ(host::Format("{0:P0} {1:C}", 0.5, 3.0), "50% $3.00");
}

}  // namespace
