/*
 * Checks float colours, their conversion to and from byte colours, and the HTML hex text form.
 * Color arithmetic does not clamp, so components may leave 0 to 1; clamping and rounding happen on
 * the way to Color32. The hex tests compare through Color32, which makes the byte values the
 * common ground between parsing and writing.
 */
#include "host/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/math/Color32.h"
#include "host/math/ColorUtility.h"

namespace host {
namespace {

TEST(Color, NamedColours) {
    EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::red(), Color(1, 0, 0));
    EXPECT_EQ(Color::gray(), Color::grey());
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
}

TEST(Color, ArithmeticIsComponentWiseIncludingAlpha) {
    Color c{0.5f, 0.25f, 1, 0.5f};
    // Blue becomes 2 here, which shows that scaling does not clamp at 1.
    EXPECT_EQ(c * 2.0f, Color(1, 0.5f, 2, 1));
    EXPECT_EQ(2.0f * c, c * 2.0f);
    EXPECT_EQ(c * Color::red(), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(c + c, c * 2.0f);
    EXPECT_EQ(c - c, Color::clear());
    EXPECT_EQ(c / 0.5f, c * 2.0f);
    EXPECT_EQ(c[2], 1.0f);
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Color, LerpAndGrayscale) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    // A factor of 2 doubles the distance from clear, alpha included: 0 + (0.5 - 0) * 2 = 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::white());
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    // Pure green yields just the green weight, while white yields the sum of the weights, which
    // has to be 1.
    EXPECT_FLOAT_EQ(Color::green().grayscale(), 0.587f);
}

struct ByteCase {
    float component;
    int byte;
};

// Components are clamped to 0..1 and then multiplied by 255. NaN must end as 0, because casting
// NaN to an integer type is undefined behaviour.
TEST(Color32, FromColorClampsAndRoundsHalfToEven) {
    const ByteCase cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {-0.5f, 0},
        {2.0f, 255},
        {0.5f, 128},             // 127.5 rounds to the even 128
        {126.5f / 255.0f, 126},  // 126.5 rounds to the even 126
        {0.2f, 51},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const ByteCase& c : cases) {
        Color32 c32 = Color(c.component, 0, 0, 1);
        EXPECT_EQ(c32.r, c.byte) << c.component;
    }
}

TEST(Color32, ToColorDividesBy255AndRoundTrips) {
    Color c = Color32(255, 0, 51, 128);
    EXPECT_EQ(c, Color(1, 0, 0.2f, 128 / 255.0f));
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would never
    // end.
    for (int v = 0; v < 256; ++v) {
        auto byte = static_cast<std::uint8_t>(v);
        // Goes byte to float and back, so dividing by 255 must not lose enough precision to round
        // to a neighbouring byte.
        Color32 back = Color(Color32(byte, byte, byte, byte));
        EXPECT_EQ(back, Color32(byte, byte, byte, byte));
    }
}

struct HtmlCase {
    const char* html;
    Color32 expected;
};

// Short forms double their digits: in #F804 the 8 becomes 0x88 = 136 and the 4 becomes 0x44 = 68.
// Without alpha digits the colour is opaque.
TEST(ColorUtility, ParsesHtmlHexInEveryLength) {
    const HtmlCase cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800040", {255, 128, 0, 64}}, {"#F80", {255, 136, 0, 255}},
        {"#F804", {255, 136, 0, 68}},    {"#000000", {0, 0, 0, 255}},      {"#aBcDeF", {171, 205, 239, 255}},
    };
    for (const HtmlCase& c : cases) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.html, color)) << c.html;
        EXPECT_EQ(Color32(color), c.expected) << c.html;
    }
}

TEST(ColorUtility, RejectsMalformedHtmlAndLeavesTheColourAlone) {
    const char* bad[] = {"",        "#",       "FF8000",      "#FF80F", "#FF80001",
                         "#GG0000", "#FF 000", "#FF8000FF00", "# F80",  "#-12"};
    for (const char* html : bad) {
        // Magenta serves as a marker: if a failed parse wrote even part of a result, the
        // comparison below would notice.
        Color color = Color::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(html, color)) << '"' << html << '"';
        EXPECT_EQ(color, Color::magenta()) << html;
    }
}

TEST(ColorUtility, WritesUpperCaseHexWithoutHash) {
    // 0.5 * 255 = 127.5 rounds to 128, which is 80 in hex; an alpha of 0.25 gives 63.75, then 64,
    // which is 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0.25f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    // Out-of-range components clamp first, so 2 writes FF and -1 writes 00.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    EXPECT_EQ(Color32(parsed), Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

}  // namespace
}  // namespace host
