/*
 * Checks the static helpers of OxUtils by feeding them small inputs and comparing results: time
 * texts, table columns, cropped and reversed strings, digests, colours, ids, geometry, sorting and
 * random draws. The plain tests look at return values and exceptions only. The ones on
 * OxUtilsLogged run in the EngineTest fixture because they also read its log, where some helpers
 * report bad input instead of throwing. Loops over bad inputs clear that log first, so each count
 * belongs to one input.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Random.h"
#include "host/text/FormatError.h"
#include "host/text/Utf8.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/OxUtils.h"

namespace {

using host::LogType;
using host::Vector2;
using tarn::utils::OxUtils;
using OxUtilsLogged = host::testing::EngineTest;

TEST(OxUtils, SecondsToHmsInBothFormats) {
    // Each row gives seconds, format and text. 3661 is 1 * 3600 + 1 * 60 + 1. Format 0 pads to two
    // digits and shows hours only when there are some, and 360000 gives a three-digit 100. Format
    // 1 drops zero parts and ends each part with a space, so 0 gives an empty text, as does the
    // unknown format 2.
    const struct {
        int total, format;
        const char* text;
    } cases[] = {{59, 0, "00:59"},  {3661, 0, "01:01:01"}, {360000, 0, "100:00:00"}, {0, 0, "00:00"},
                 {3600, 1, "1h "},  {61, 1, "1m 1s "},     {3661, 1, "1h 1m 1s "},   {0, 1, ""},
                 {3661, 2, ""}};
    for (const auto& c : cases) EXPECT_EQ(OxUtils::SecondsToHMS(c.total, c.format), c.text) << c.total << "/" << c.format;
}

TEST(OxUtils, MinutesToDhmWithAndWithoutAFormat) {
    // 1500 minutes are 1 * 1440 + 1 * 60 + 0. Zero days or hours are left out, but the minutes
    // stay even at zero, so 0 still reads "0m ".
    EXPECT_EQ(OxUtils::MinutesToDHM(1500), "1d 1h 0m ");
    EXPECT_EQ(OxUtils::MinutesToDHM(1440), "1d 0m ");
    EXPECT_EQ(OxUtils::MinutesToDHM(0), "0m ");
    const std::string format = "{0}:{1}:{2}";
    // With a format the parts go in as days, hours and minutes, zeros included: 90 is 0, 1 and 30.
    // Index 3 below has no argument to stand for, which must throw.
    EXPECT_EQ(OxUtils::MinutesToDHM(90, &format), "0:1:30");
    const std::string bad = "{3}";
    EXPECT_THROW(OxUtils::MinutesToDHM(90, &bad), host::FormatError);
}

TEST(OxUtils, TableColumnParsersSkipBadPiecesAndLetLaterKeysWin) {
    // "2_x" has no number after the underscore and "4" has no underscore, so both pieces are
    // dropped and the rest of the column still loads.
    EXPECT_EQ(OxUtils::ParseStringToDicInt("1_5;2_x;3_7;4"), (std::map<int, int>{{1, 5}, {3, 7}}));
    // The second "1_" piece overwrites the first, the three-part "2_3_4" is dropped whole, and
    // spaces around a number do no harm.
    EXPECT_EQ(OxUtils::ParseStringToDicInt("1_5;1_6;;2_3_4; 5_ 9 "), (std::map<int, int>{{1, 6}, {5, 9}}));
    EXPECT_TRUE(OxUtils::ParseStringToDicInt("").empty());
    // "," groups digits in en-US, so it never reads as a decimal comma.
    EXPECT_EQ(OxUtils::ParseStringToDicInt_Float("1_0.5;2_1.25;3_1,5e1;4_y"),
              (std::map<int, float>{{1, 0.5f}, {2, 1.25f}, {3, 150.0f}}));
    EXPECT_EQ(OxUtils::ParseStringToListInt("1,,2,a", ','), (std::vector<int>{1, 2}));
    // 99999999999 does not fit a 32-bit int. It is skipped like a word would be, not clamped, and
    // the 4 after it is still read.
    EXPECT_EQ(OxUtils::ParseStringToListInt("-3;99999999999;4", ';'), (std::vector<int>{-3, 4}));
    EXPECT_TRUE(OxUtils::ParseStringToListInt("", ',').empty());
    EXPECT_EQ(OxUtils::ParseStringToList(",a,,b,", ','), (std::vector<std::string>{"a", "b"}));
    // The map key is the position of the piece, so the empty middle piece must keep its slot;
    // dropping it would move "b" from 2 to 1. Only a wholly empty text gives no entries.
    EXPECT_EQ(OxUtils::ParseRewardPerTurn("a||b"), (std::map<int, std::string>{{0, "a"}, {1, ""}, {2, "b"}}));
    EXPECT_TRUE(OxUtils::ParseRewardPerTurn("").empty());
}

TEST(OxUtils, CropStringCountsAsCSharpButNeverSplitsACodePoint) {
    // The cut leaves room for the three dots: with a limit of 10, 13 characters stay whole because
    // 10 + 3 would be no shorter, and the 14th triggers the crop.
    EXPECT_EQ(OxUtils::CropString("abcdefghijklm", 10), "abcdefghijklm");
    EXPECT_EQ(OxUtils::CropString("abcdefghijklmn", 10), "abcdefghij...");
    EXPECT_EQ(OxUtils::CropString("", 10), "");
    // Chinese characters are one unit each, whole.
    EXPECT_EQ(OxUtils::CropString("家具房间装饰拖放到影子", 4), "家具房间...");
    // An emoji counts two units: it is left out rather than cut in half.
    EXPECT_EQ(OxUtils::CropString("ab\U0001F600cdefgh", 3), "ab...");
    // A negative limit keeps no characters and leaves just the dots.
    EXPECT_EQ(OxUtils::CropString("abcdefgh", -2), "...");
}

TEST(OxUtils, ReverseStringKeepsCodePointsWhole) {
    EXPECT_EQ(OxUtils::ReverseString("abc"), "cba");
    // The emoji takes four bytes in UTF-8 and each Chinese character three, so reversing byte by
    // byte would give invalid text.
    EXPECT_EQ(OxUtils::ReverseString("房间a\U0001F600"), "\U0001F600a间房");
    EXPECT_EQ(OxUtils::ReverseString(""), "");
}

TEST(OxUtils, Md5OfTheUtf8Bytes) {
    // The second byte of this digest is 01, so the hex writer must keep leading zeros to reach 32
    // digits.
    EXPECT_EQ(OxUtils::MD5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(OxUtils::MD5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(OxUtilsLogged, HexToColorReadsWithOrWithoutTheHashAndFallsBackToWhite) {
    for (const char* red : {"#FF0000", "FF0000", "ff0000"}) {
        const host::Color c = OxUtils::HexToColor(red, 255);
        EXPECT_EQ(c, host::Color(1, 0, 0, 1)) << red;
    }
    // Alpha is given as 0 to 255 and stored as a fraction: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(OxUtils::HexToColor("#00FF00", 51).a, 0.2f);
    EXPECT_TRUE(log->lines().empty());

    for (const char* bad : {"#FF00", "#GG0000", ""}) {
        log->Clear();
        EXPECT_EQ(OxUtils::HexToColor(bad), host::Color::white()) << bad;
        const auto errors = log->Texts(LogType::Error);
        // A failed parse writes two error lines, the second being the raw input. The size is
        // asserted first because errors[1] is read next.
        ASSERT_EQ(errors.size(), 2u) << bad;
        EXPECT_EQ(errors[1], bad);
    }
}

TEST_F(OxUtilsLogged, HexAndIntegerColours) {
    EXPECT_EQ(OxUtils::ColorToHex(host::Color32(255, 136, 0, 7)), "#FF8800");
    EXPECT_EQ(OxUtils::HexToInt("#FF8800"), 0xFF8800);
    EXPECT_EQ(OxUtils::HexToInt("ff"), 0xFF);
    // Unlike HexToColor, which logs and returns white, HexToInt throws on bad digits.
    EXPECT_THROW(OxUtils::HexToInt("#FFZZ00"), std::invalid_argument);
    // 0.5 * 255 is 127.5, which must round up to 128, or 0x80. Cutting it off would give 7F.
    EXPECT_EQ(OxUtils::ColorToInt(host::Color(1, 0.5f, 0, 1)), 0xFF8000);

    EXPECT_EQ(OxUtils::IntToColor(0x00FF00), host::Color(0, 1, 0, 1));
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"#00FF00"});  // on every call, by design
}

TEST(OxUtils, IdentifiersHaveTheirShapes) {
    const std::string longId = OxUtils::CreatLongUID();
    // 32 digits plus four dashes, in groups of 8-4-4-4-12. The length is asserted before the
    // dashes are indexed.
    ASSERT_EQ(longId.size(), 36u);
    for (std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(longId[dash], '-');
    EXPECT_NE(OxUtils::GenerateUid(), OxUtils::GenerateUid());

    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = OxUtils::CreatShortUID();
        ASSERT_EQ(id.size(), 22u);
        // The alphabet has 64 characters, so 22 of them can carry 132 bits, enough for a 128-bit
        // id.
        EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(OxUtils, PolygonEdgesCountOnTheRightOnly) {
    const std::array<Vector2, 3> triangle{Vector2(0, 0), Vector2(6, 0), Vector2(0, 6)};
    // The slanted side runs where x + y = 6: (2, 2) adds up to 4 and is inside, (5, 5) to 10 and
    // is outside.
    EXPECT_TRUE(OxUtils::PolyContainsPoint(triangle, {2, 2}));
    EXPECT_FALSE(OxUtils::PolyContainsPoint(triangle, {5, 5}));
    const std::array<Vector2, 4> square{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    // The left side is out and the right side is in, so a point on the border shared by two
    // neighbouring squares counts for one of them, not both.
    EXPECT_FALSE(OxUtils::PolyContainsPoint(square, {0, 0.5f}));
    EXPECT_TRUE(OxUtils::PolyContainsPoint(square, {1, 0.5f}));
    EXPECT_FALSE(OxUtils::PolyContainsPoint(std::span<const Vector2>(), {0, 0}));
}

TEST(OxUtils, NumbersAnglesAndLayerMasks) {
    EXPECT_TRUE(OxUtils::IsEqualFloat(1.0f, 1.005f, 0.01f));
    EXPECT_FALSE(OxUtils::IsEqualFloat(1.0f, 1.5f, 0.5f));  // strictly below
    const host::Vector3 up = OxUtils::GetVectorFromAngle(90);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
    EXPECT_TRUE(OxUtils::IsInLayerMask(5, 1u << 5));
    EXPECT_FALSE(OxUtils::IsInLayerMask(4, 1u << 5));
    // 37 & 31 is 5 and -1 & 31 is 31. The count has to be wrapped before shifting, since C++
    // leaves shifts by a negative count or by 32 and more undefined.
    EXPECT_TRUE(OxUtils::IsInLayerMask(37, 1u << 5));  // counts wrap at 32
    EXPECT_TRUE(OxUtils::IsInLayerMask(-1, 1u << 31));
    EXPECT_EQ(OxUtils::RandomPositionAroundPos({1, 2, 3}, 5), host::Vector3::zero());
}

TEST(OxUtils, BubbleSortPutsHigherItemsFirstInEveryForm) {
    const auto higher = [](const int& a, const int& b) { return a > b; };
    std::vector<int> list{3, 1, 4, 1, 5, 9, 2, 6};
    OxUtils::BubbleSort(list, higher);
    EXPECT_EQ(list, (std::vector<int>{9, 6, 5, 4, 3, 2, 1, 1}));
    std::array<int, 4> array{1, 3, 2, 4};
    OxUtils::BubbleSort(array, higher);
    EXPECT_EQ(array, (std::array<int, 4>{4, 3, 2, 1}));
    // The pointer form must accept null and do nothing. The cast and the explicit int are there
    // because a bare nullptr gives the template nothing to deduce from.
    OxUtils::BubbleSort<int>(static_cast<std::vector<int>*>(nullptr), higher);
    std::vector<int> empty;
    OxUtils::BubbleSort(&empty, higher);
    EXPECT_TRUE(empty.empty());

    std::stack<int> stack;
    stack.push(1);
    stack.push(2);
    std::stack<int> copy = OxUtils::CloneStack(stack);
    // The copy keeps the order, with the last pushed item on top. Popping straight into a single
    // new stack would turn it upside down.
    EXPECT_EQ(copy.top(), 2);
    EXPECT_EQ(copy.size(), 2u);
}

TEST_F(OxUtilsLogged, RandomRangesComeFromTheSharedGenerator) {
    host::Random::InitState(7);
    const int first = OxUtils::RandomInt(1000);
    host::Random::InitState(7);
    EXPECT_EQ(OxUtils::RandomInt(1000), first);

    for (int i = 0; i < 200; ++i) {
        const int v = OxUtils::RandomInt(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
    }
    // The upper bound is exclusive, yet equal bounds are allowed and give that value.
    EXPECT_EQ(OxUtils::RandomInt(5, 5), 5);
    EXPECT_EQ(OxUtils::RandomInt(0), 0);
    EXPECT_THROW(OxUtils::RandomInt(-1), std::invalid_argument);
    EXPECT_THROW(OxUtils::RandomInt(7, 3), std::invalid_argument);
    // Reversed bounds differ by helper: RandomInt throws, while GetRandomFormDistance returns the
    // first number.
    EXPECT_EQ(OxUtils::GetRandomFormDistance(7, 3), 7);
    EXPECT_EQ(OxUtils::GetRandomFormDistance("5-5"), 5);
    std::set<int> drawn;
    // With four possible values, the chance that 200 draws miss one is about 4 * 0.75^200, too
    // small to make this test flaky.
    for (int i = 0; i < 200; ++i) drawn.insert(OxUtils::GetRandomFormDistance("3-7"));
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5, 6}));
    for (int i = 0; i < 50; ++i) {  // empty pieces between separators are dropped
        const int v = OxUtils::GetRandomFormDistance("1~~4", {"~", "-"});
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 4);
    }
    EXPECT_TRUE(log->lines().empty());

    for (const char* bad : {"7", "a-3", ""}) {
        log->Clear();
        EXPECT_EQ(OxUtils::GetRandomFormDistance(bad), 0) << bad;
        ASSERT_EQ(log->Texts(LogType::Error).size(), 1u);
        // rfind with position 0 can match only at the start, so this checks the prefix and leaves
        // the rest of the line open.
        EXPECT_EQ(log->Texts(LogType::Error)[0].rfind("GetRandomFormDistance Error:", 0), 0u);
    }
}

TEST(OxUtils, ShuffleYieldsEveryOrderAndKeepsTheItems) {
    std::set<std::vector<int>> orders;
    // If both orders are equally likely, 100 shuffles all agree with a chance of 2^-99, so seeing
    // one order means the shuffle is broken.
    for (int i = 0; i < 100; ++i) {
        std::vector<int> two{1, 2};
        OxUtils::ShuffleList(two);
        orders.insert(two);
    }
    EXPECT_EQ(orders.size(), 2u);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    OxUtils::ShuffleList(many);
    // Sorting removes the random order, so the comparison shows that no item was lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> none;
    OxUtils::ShuffleList(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
