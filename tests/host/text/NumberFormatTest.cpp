/*
 * Fixes the text that numbers produce under standard formats such as N2 and custom ones such as
 * #,##0, plus the rounding helpers. Most tests are tables of value, format and expected text run
 * through one loop. A result is an optional: a format that does not suit the value gives nullopt,
 * so a comparison with a text also proves that the format was accepted. Doubles are first cut to
 * 15 significant digits and floats to 7, except under R, and only then rounded to the decimals
 * asked for.
 */
#include "host/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "host/text/Rounding.h"

namespace {

using host::NumberFormat;

// One row of the integer table; the value is 64 bits wide so that the extremes fit.
struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

// What C# prints for en-US.
TEST(NumberFormat, IntegersPrintAsCSharpDoes) {
    // A # prints no insignificant zero, so 0 under ###,###,## is empty, while a 0 placeholder
    // forces a digit. Sections split by semicolons serve positive, negative and zero values, and
    // the negative section prints no minus of its own, so -5 under #;(#) is (5). Two commas at the
    // end divide by a million: 1234567 becomes 1. The D count covers digits only, so -5 under D3
    // is -005. The smallest 64-bit value has a magnitude that does not fit its own type, so plain
    // negation would overflow.
    const IntegerCase cases[] = {
        {1234567, "###,###,##0", "1,234,567"},
        {0, "###,###,##0", "0"},
        {0, "###,###,##", ""},
        {1234, "###,###,##", "1,234"},
        {999, "###,###,##0", "999"},
        {-1234567, "###,###,##0", "-1,234,567"},
        {123456789012, "###,###,##0", "123,456,789,012"},  // more digits than placeholders
        {1234, "#,##0", "1,234"},
        {12, "#,##0", "12"},
        {0, "#,##0", "0"},
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {1234, "0.00", "1234.00"},
        {1234567, "#,##0,,", "1"},  // a comma before the point divides by 1000
        {-5, "#;(#)", "(5)"},
        {0, "#;(#);zero", "zero"},
        {5, "#;(#);zero", "5"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {1234, "n0", "1,234"},
        {1234, "N", "1,234.00"},
        {-1234, "N0", "-1,234"},
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {5, "D", "5"},
        {12, "F1", "12.0"},
        {12345, "G2", "1.2E+04"},
        {12345, "G", "12345"},
        {5, "2", "5.00"},  // a bare count of decimals
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
    };
    // The value and format are printed on failure, since the line number is the same for every
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), std::optional<std::string>(c.expected))
            << c.value << " with \"" << c.format << '"';
}

TEST(NumberFormat, UnsignedValuesUseTheirFullRange) {
    // Read as signed this value would be -1, and a double could not hold its 20 digits exactly.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::uint64_t>::max(), "D"), "18446744073709551615");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::uint64_t>::max(), "#,##0"),
              "18,446,744,073,709,551,615");
}

// The floating counterpart of IntegerCase, used by two tables.
struct FloatingCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FloatingValuesRoundHalfAwayFromZero) {
    // Ties go away from zero, so 2.5 gives 3 and -2.5 gives -3. The sign and the section are
    // chosen after rounding: -0.004 under N2 has no minus, and -0.4 under 0;(0);zero takes the
    // zero section. The percent sign multiplies by 100 before rounding, so 0.256 becomes 25.6 and
    // then 26%. The standard E writes at least three exponent digits, while a custom E+00 writes
    // at least two.
    const FloatingCase cases[] = {
        {2.5, "F0", "3"},
        {3.5, "F0", "4"},
        {-2.5, "F0", "-3"},
        {1.25, "F1", "1.3"},
        {12.3456, "F1", "12.3"},
        {-1234.567, "N2", "-1,234.57"},
        {1234567.891, "N0", "1,234,568"},
        {0.5, "N0", "1"},
        {-0.5, "N0", "-1"},
        {0, "N2", "0.00"},
        {-0.004, "N2", "0.00"},  // rounds to zero: no sign
        {1234.5, "#,##0", "1,235"},
        {0.5, "#,##0", "1"},
        {-0.5, "#,##0", "-1"},
        {1234.5, "###,###,##0", "1,235"},
        {0.4, "###,###,##0", "0"},
        {1234.567, "0.00", "1234.57"},
        {2.5, "0.00", "2.50"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},  // 15 significant digits first, then the format's rounding
        {-0.001, "0.00", "0.00"},
        {-0.4, "0;(0);zero", "zero"},
        {0.256, "0%", "26%"},
        {1234.5, "0.0E+00", "1.2E+03"},
        {0.05 * 100, "2", "5.00"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), std::optional<std::string>(c.expected))
            << c.value << " with \"" << c.format << '"';
}

TEST(NumberFormat, GeneralFormatIsWhatPlainPlaceholdersPrint) {
    // 0.1 + 0.2 is slightly more than 0.3 as a double, and the cut to 15 digits hides that. The
    // exponent form starts at 1e15 and below 0.0001: 123456789012345 and 0.0001 print plainly,
    // 1e15 and 1e-5 do not. Negative zero prints without a sign.
    const FloatingCase cases[] = {
        {0.1 + 0.2, "", "0.3"}, {1.5, "", "1.5"},       {100.0, "", "100"},
        {1e20, "", "1E+20"},    {1e15, "", "1E+15"},    {123456789012345.0, "", "123456789012345"},
        {1e-5, "", "1E-05"},    {0.0001, "", "0.0001"}, {1.0 / 3.0, "", "0.333333333333333"},
        {-0.0, "", "0"},        {-2.75, "G", "-2.75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), std::optional<std::string>(c.expected)) << c.value;
}

TEST(NumberFormat, FloatsCarrySevenSignificantDigits) {
    EXPECT_EQ(NumberFormat::Format(0.1f, ""), "0.1");
    EXPECT_EQ(NumberFormat::Format(3.14159274f, ""), "3.141593");
    // Seven significant digits of 123456789 are 1234568, and the two remaining places are filled
    // with zeros.
    EXPECT_EQ(NumberFormat::Format(123456789.0f, "###,###,##0"), "123,456,800");
    EXPECT_EQ(NumberFormat::Format(2.5f, "###,###,##0"), "3");
}

TEST(NumberFormat, SpecialValuesIgnoreTheFormat) {
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "N2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "0.00"), "Infinity");
    // D2 is refused for 1.5 further down, yet accepted here, so special values must be handled
    // before the format is examined.
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<double>::infinity(), "D2"), "-Infinity");
}

// Every standard letter .NET takes, on integers of several widths and on floating values, as .NET prints
// them for en-US.
TEST(NumberFormat, EveryStandardLetterPrintsAsDotNetDoes) {
    // Holds the finished result instead of the value, because the rows pass different types; a
    // common value field would widen them and change what X prints.
    struct Case {
        std::optional<std::string> got;
        const char* expected;
    };
    // X shows the bits at the width of the type: -2 is FFFE in 16 bits and -1 is FFFFFFFF in 32,
    // while its count only sets a minimum of digits. P multiplies by 100, so 12.5 is 1,250%. R
    // prints enough digits to read the same double back, which gives one third 16 digits where the
    // general format stops at 15.
    const Case cases[] = {
        {NumberFormat::Format(255, "X"), "FF"},
        {NumberFormat::Format(255, "x"), "ff"},
        {NumberFormat::Format(10, "X2"), "0A"},
        {NumberFormat::Format(0xABC, "x6"), "000abc"},
        {NumberFormat::Format(-1, "X"), "FFFFFFFF"},
        {NumberFormat::Format(-255, "x8"), "ffffff01"},
        {NumberFormat::Format(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
        {NumberFormat::Format(std::int16_t{-2}, "X"), "FFFE"},
        {NumberFormat::Format(std::int8_t{-128}, "X"), "80"},
        {NumberFormat::Format(std::uint32_t{4294967295u}, "X"), "FFFFFFFF"},
        {NumberFormat::Format(0, "X4"), "0000"},
        {NumberFormat::Format(1234, "C"), "$1,234.00"},
        {NumberFormat::Format(-1234.567, "C"), "-$1,234.57"},
        {NumberFormat::Format(0.5, "c0"), "$1"},
        {NumberFormat::Format(0.256, "P1"), "25.6%"},
        {NumberFormat::Format(1, "P"), "100.00%"},
        {NumberFormat::Format(-0.5, "p0"), "-50%"},
        {NumberFormat::Format(12.5, "P0"), "1,250%"},
        {NumberFormat::Format(42, "D5"), "00042"},
        {NumberFormat::Format(1234.5, "E2"), "1.23E+003"},
        {NumberFormat::Format(1234.5, "F1"), "1234.5"},
        {NumberFormat::Format(1234.5, "G"), "1234.5"},
        {NumberFormat::Format(1234.5, "N1"), "1,234.5"},
        {NumberFormat::Format(0.1, "R"), "0.1"},
        {NumberFormat::Format(1.0 / 3, "R"), "0.3333333333333333"},
        {NumberFormat::Format(1e20, "r"), "1E+20"},
        {NumberFormat::Format(0.1f, "R"), "0.1"},
        {NumberFormat::Format(-2.5, "R"), "-2.5"},
        {NumberFormat::Format(0.0, "R"), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(NumberFormat, BadStandardFormatsAreDetected) {
    // An unknown letter is reported as nullopt and is not printed as literal text.
    EXPECT_EQ(NumberFormat::Format(5, "Z"), std::nullopt);
    EXPECT_EQ(NumberFormat::Format(5, "Q2"), std::nullopt);
    EXPECT_EQ(NumberFormat::Format(1.5, "D2"), std::nullopt);  // D is for integers only
    EXPECT_EQ(NumberFormat::Format(1.5, "X"), std::nullopt);  // so is X
    EXPECT_EQ(NumberFormat::Format(5, "R"), std::nullopt);    // R is for floating values only
}

TEST(NumberFormat, LongStandardLookingFormatsAreCustom) {
    // A letter with three digits is not a standard format: it prints as literals.
    EXPECT_EQ(NumberFormat::Format(5, "N123"), "N123");
    // Custom skips the standard letters, so N2 is literal text, and without a digit placeholder
    // the 5 does not appear at all.
    EXPECT_EQ(NumberFormat::Custom(5, "N2"), "N2");
    EXPECT_EQ(NumberFormat::Custom(7.0, "0.0 'pts'"), "7.0 pts");
}

TEST(Rounding, HalvesGoToTheEvenNeighbourOrAwayFromZero) {
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4; values just off the half,
    // such as 2.4999 and 2.5000001, go to the nearest integer.
    EXPECT_EQ(host::Rounding::HalfToEven(2.5), 2);
    EXPECT_EQ(host::Rounding::HalfToEven(3.5), 4);
    EXPECT_EQ(host::Rounding::HalfToEven(-0.5), 0);
    EXPECT_EQ(host::Rounding::HalfToEven(-1.5), -2);
    EXPECT_EQ(host::Rounding::HalfToEven(2.4999), 2);
    EXPECT_EQ(host::Rounding::HalfToEven(2.5000001), 3);
    EXPECT_EQ(host::Rounding::HalfToEven(-2.6), -3);
    EXPECT_EQ(host::Rounding::HalfAwayFromZero(2.5), 3);
    EXPECT_EQ(host::Rounding::HalfAwayFromZero(-2.5), -3);
}

}  // namespace
