/*
 * Defines which texts are accepted as numbers and booleans, and the trimming and length helpers
 * for UTF-8. The parsers return an optional and report bad syntax and overflow alike as nullopt,
 * so callers need not catch anything. Good and bad texts are kept in separate lists, with the
 * range limits tested on both sides. Integers are strict, while floating values also take group
 * commas, a decimal point and an exponent.
 */
#include "host/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "host/text/Utf8.h"

namespace {

using host::NumberParse;

TEST(NumberParse, IntegersTakeSignAndSurroundingWhiteSpaceOnly) {
    // The long rows of zeros show that overflow must be judged by value: 0000000000002147483647
    // has 22 digits and still fits. The negative limit reaches one further than the positive one,
    // so the sign matters to the check.
    const struct {
        const char* text;
        std::int32_t value;
    } good[] = {{"12", 12},
                {" 12 ", 12},
                {"12 ", 12},
                {"-12", -12},
                {"+7", 7},
                {"\t42\r\n", 42},
                {"007", 7},
                {"-0", 0},
                {"2147483647", 2147483647},
                {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                {"0000000000002147483647", 2147483647},
                {"-00000000000002147483648", std::numeric_limits<std::int32_t>::min()},
                {"0000000000000", 0}};
    for (const auto& c : good) EXPECT_EQ(NumberParse::Int(c.text), c.value) << '"' << c.text << '"';

    // 2147483648 and -2147483649 are one step outside the range, and 4294967296 is 2^32, which
    // would wrap to 0 in 32 bits. The two bytes D9 A1 are an Arabic digit one, which does not
    // count as a digit here. The last text begins with a no-break space, which Int does not skip
    // although Utf8::Trim removes it; its literal is split because the 5 would otherwise be read
    // as part of the hex escape.
    const char* bad[] = {"",
                         " ",
                         "1,200",
                         "12.0",
                         "1e3",
                         "- 5",
                         "5-",
                         "2147483648",
                         "-2147483649",
                         "4294967296",
                         "9999999999",
                         "12345678901",
                         "-",
                         "+",
                         "0012a",
                         "0x10",
                         "12a",
                         "+-1",
                         "\xD9\xA1",
                         "1 2",
                         ("\xC2\xA0"
                          "5")};
    for (const char* text : bad) EXPECT_EQ(NumberParse::Int(text), std::nullopt) << '"' << text << '"';
}

TEST(NumberParse, LongsUseTheSixtyFourBitRange) {
    EXPECT_EQ(NumberParse::Long("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberParse::Long("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberParse::Long(" 1700000000123 "), 1700000000123);
    EXPECT_EQ(NumberParse::Long("9223372036854775808"), std::nullopt);
    // Too long even for an unsigned 64-bit value, so the overflow has to be noticed while digits
    // are still being added.
    EXPECT_EQ(NumberParse::Long("99999999999999999999999"), std::nullopt);
    EXPECT_EQ(NumberParse::Long("18446744073709551616"), std::nullopt);  // 2^64, would wrap to 0
    EXPECT_EQ(NumberParse::Long("00000000000000000000009223372036854775807"),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberParse::Long("1,000"), std::nullopt);
}

TEST(NumberParse, FloatingValuesAcceptGroupsPointAndExponent) {
    // Commas are skipped without checking group sizes, so 1,2,3 is 123, but they need a digit
    // before them and may not follow the point, as ,5 and 1.5,0 in the bad list show. An exponent
    // too small for a double gives 0, whereas 1e400 is too large and fails.
    const struct {
        const char* text;
        double value;
    } good[] = {{"1.5", 1.5},
                {"1,200.5", 1200.5},
                {" -1.5e3 ", -1500},
                {".5", 0.5},
                {"5.", 5},
                {"1,2,3", 123},
                {"1,,000", 1000},
                {"1,", 1},
                {"1E+2", 100},
                {"+2.5", 2.5},
                {"00012.5000", 12.5},
                {"1e-400", 0},
                {"0.1", 0.1},
                {"123456789.123456789", 123456789.123456789}};
    // The comparison is exact, so the parser has to reach the very double that the compiler makes
    // from the same literal.
    for (const auto& c : good) EXPECT_EQ(NumberParse::Double(c.text), c.value) << '"' << c.text << '"';

    const char* bad[] = {",5", "1.2.3", "1e", "1e+", "1.5,0", "1e400", "infinity", "1 000", "",
                         ".",  "-",     "$5", "(5)", "5-",    "0x1p3", "1.5f",     "--1",   "1e5.5"};
    for (const char* text : bad) EXPECT_EQ(NumberParse::Double(text), std::nullopt) << '"' << text << '"';
}

TEST(NumberParse, SpecialFloatingSymbolsMatchExactly) {
    EXPECT_EQ(NumberParse::Double("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberParse::Double(" -Infinity "), -std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(*NumberParse::Double("NaN")));
    EXPECT_EQ(NumberParse::Double("nan"), std::nullopt);
}

TEST(NumberParse, NegativeZeroReadsAsZero) {
    const auto zero = NumberParse::Double("-0");
    // Stops the test here if parsing failed, because the next line dereferences the optional.
    ASSERT_TRUE(zero);
    // Negative zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(*zero));
}

TEST(NumberParse, FloatsFailOutsideTheirRange) {
    EXPECT_EQ(NumberParse::Float("1.5"), 1.5f);
    EXPECT_EQ(NumberParse::Float("1,200.5"), 1200.5f);
    EXPECT_EQ(NumberParse::Float("3.4e38"), 3.4e38f);
    // The largest float is about 3.403e38, so this fails although a double could hold it; 1e-50 is
    // below the smallest float and becomes 0.
    EXPECT_EQ(NumberParse::Float("3.5e38"), std::nullopt);
    EXPECT_EQ(NumberParse::Float("1e-50"), 0.0f);
    EXPECT_EQ(NumberParse::Float("abc"), std::nullopt);
}

TEST(NumberParse, BoolsAreTrueOrFalseInAnyCase) {
    EXPECT_EQ(NumberParse::Bool("True"), true);
    EXPECT_EQ(NumberParse::Bool("false"), false);
    EXPECT_EQ(NumberParse::Bool(" TRUE "), true);
    // A trailing carriage return counts as white space, so text cut from a line with a Windows
    // ending still parses.
    EXPECT_EQ(NumberParse::Bool("FaLsE\r"), false);
    for (const char* text : {"1", "0", "yes", "T", "", "true1", "tru e"})
        EXPECT_EQ(NumberParse::Bool(text), std::nullopt) << '"' << text << '"';
}

TEST(NumberParse, HexIntegersReadThirtyTwoBits) {
    EXPECT_EQ(NumberParse::HexInt("FF0000"), 0xFF0000);
    EXPECT_EQ(NumberParse::HexInt("ff"), 255);
    EXPECT_EQ(NumberParse::HexInt(" 1a "), 26);
    // The eight digits fill all 32 bits and are read as a signed pattern, hence -1.
    EXPECT_EQ(NumberParse::HexInt("FFFFFFFF"), -1);
    EXPECT_EQ(NumberParse::HexInt("00000000FF"), 255);
    // 100000000 is 2^32 and needs a 33rd bit, while the ten digits 00000000FF above pass because
    // leading zeros do not count. Prefixes and signs are refused.
    for (const char* text : {"0x1F", "-1", "100000000", "G", "", "#FF0000"})
        EXPECT_EQ(NumberParse::HexInt(text), std::nullopt) << '"' << text << '"';
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpace) {
    // Removes the no-break space in front and the ideographic space at the end, and leaves the
    // space inside.
    EXPECT_EQ(host::Utf8::Trim("\xC2\xA0 x y\t\xE3\x80\x80"), "x y");
    EXPECT_EQ(host::Utf8::Trim(" \t "), "");
    EXPECT_EQ(host::Utf8::Trim("\xC3\xA9"), "\xC3\xA9");
    // Counts UTF-16 units, not bytes or characters: 1 for a, 1 for the accented letter and 2 for
    // the emoji, which needs a surrogate pair.
    EXPECT_EQ(host::Utf8::Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);  // an emoji counts two
}

}  // namespace
