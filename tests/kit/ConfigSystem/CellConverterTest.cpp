/*
 * Pins which cell texts turn into which typed values and which are refused. Each case pairs a cell
 * with the expected value, or nullopt for a refusal, and runs through the Convert overload for its
 * type. Tolerance for surrounding spaces differs by type: numbers, enumeration names and the words
 * true and false accept them, while dates and the digits for bools do not.
 */
#include "kit/ConfigSystem/CellConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/kit/ConfigSystem/ConfigFixtures.h"

namespace velmo {
namespace {

using qlx::config::RoomKind;

// Folds Convert's success flag and output parameter into one optional. On failure, whatever
// Convert left in the value is dropped.
template <class V>
std::optional<V> Converted(std::string_view cell) {
    V value{};
    if (!CellConverter::Convert(cell, value)) return std::nullopt;
    return value;
}

template <class V>
struct Case {
    std::string cell;
    std::optional<V> value;
};

template <class V>
void ExpectConversions(const std::vector<Case<V>>& cases) {
    // The quotes around the cell make stray spaces visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(Converted<V>(c.cell), c.value) << "cell '" << c.cell << "'";
}

TEST(CellConverter, IntegersAllowSignAndSpaceButNoGroupsOrPoint) {
    // 2147483648 is one more than the largest 32-bit int, so it is refused here instead of
    // wrapping, while the 64-bit conversion below accepts it.
    ExpectConversions<int>({{"12", 12},
                            {"12 ", 12},
                            {" -7\r", -7},
                            {"+3", 3},
                            {"1,200", std::nullopt},
                            {"12.0", std::nullopt},
                            {"", std::nullopt},
                            {"2147483648", std::nullopt},
                            {"abc", std::nullopt}});
    ExpectConversions<std::int64_t>({{"2147483648", 2147483648LL}, {"-9", -9}, {"9,000", std::nullopt}});
}

TEST(CellConverter, FloatsReadEnUsNumbersWithGroupSeparators) {
    // Commas are dropped without checking the group size, so "1,5" reads as 15 and not as 1.5.
    ExpectConversions<float>({{"1.5", 1.5f},
                              {"1,200.5", 1200.5f},
                              {" -2e3 ", -2000.0f},
                              {"1,5", 15.0f},
                              {"abc", std::nullopt},
                              {"", std::nullopt}});
    ExpectConversions<double>({{"0.25", 0.25}, {"1,200.5", 1200.5}, {"1.5.5", std::nullopt}});
}

TEST(CellConverter, BoolsAreTrueFalseInAnyCaseOrExactlyZeroOrOne) {
    ExpectConversions<bool>({{"True", true},
                             {"false", false},
                             {" TRUE ", true},
                             {"1", true},
                             {"0", false},
                             {" 1", std::nullopt},
                             {"yes", std::nullopt},
                             {"", std::nullopt}});
}

TEST(CellConverter, EnumerationsMatchNamesIgnoringCaseAndSpaces) {
    // An empty cell gives a value, but a single space is refused. Digits are not matched against
    // values, so "2" fails too.
    ExpectConversions<RoomKind>({{"Two", RoomKind::Two},
                                 {"  tWo ", RoomKind::Two},
                                 {"minus", RoomKind::Minus},
                                 {"", RoomKind::One},  // the lowest value read as unsigned
                                 {"2", std::nullopt},
                                 {" ", std::nullopt},
                                 {"Three", std::nullopt}});
}

TEST(CellConverter, DateTimesNeedTheExactPatternWithMilliseconds) {
    // The day is checked against the calendar: 29 February passes in 2024, a leap year, and fails
    // in 2023.
    ExpectConversions<host::DateTime>(
        {{"2024-01-31 23:59:59,000", host::DateTime(2024, 1, 31, 23, 59, 59, 0)},
         {"2024-02-29 08:05:01,250", host::DateTime(2024, 2, 29, 8, 5, 1, 250)},
         {"2024-01-31 23:59:59", std::nullopt},
         {" 2024-01-31 23:59:59,000", std::nullopt},
         {"2023-02-29 00:00:00,000", std::nullopt}});
}

TEST(CellConverter, TextIsKeptExactlyAsWritten) {
    ExpectConversions<std::string>({{"  spaced  ", "  spaced  "}, {"", ""}, {"a\"b", "a\"b"}});
}

// The duplicate-key error of the config table shows such texts: a repeated RoomKind::Two is logged
// as "Two".
TEST(CellConverter, KeyTextPrintsKeysAsTheLogShowsThem) {
    EXPECT_EQ(CellConverter::KeyText(5), "5");
    EXPECT_EQ(CellConverter::KeyText(std::int64_t{-12}), "-12");
    EXPECT_EQ(CellConverter::KeyText(true), "True");
    EXPECT_EQ(CellConverter::KeyText(RoomKind::Two), "Two");
    EXPECT_EQ(CellConverter::KeyText(std::string("abc")), "abc");
    EXPECT_EQ(CellConverter::KeyText(1.5f), "1.5");
}

}  // namespace
}  // namespace velmo
