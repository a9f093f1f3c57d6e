/*
 * Checks integer helpers at the ends of their ranges, where CheckedAdd gives no value and
 * SaturatingSub stops at the nearest limit.
 */
#include "game/Scripts/Utils/QLXMathUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace velmo {
namespace {

TEST(QLXMathUtil, CheckedAddRefusesOnlySumsOutsideTheIntRange) {
    EXPECT_EQ(QLXMathUtil::CheckedAdd(INT_MAX - 5, 5), INT_MAX);
    EXPECT_EQ(QLXMathUtil::CheckedAdd(INT_MAX - 5, 6), std::nullopt);
    EXPECT_EQ(QLXMathUtil::CheckedAdd(INT_MIN, -1), std::nullopt);
    EXPECT_EQ(QLXMathUtil::CheckedAdd(-3, 10), 7);
}

TEST(QLXMathUtil, SaturatingSubHoldsAtTheEndsOfTheRange) {
    EXPECT_EQ(QLXMathUtil::SaturatingSub(1000, 400), 600);
    // Subtracting INT64_MIN would need 1000 + 2^63, which is above INT64_MAX, so the result stays
    // at the maximum.
    EXPECT_EQ(QLXMathUtil::SaturatingSub(1000, INT64_MIN), INT64_MAX);
    EXPECT_EQ(QLXMathUtil::SaturatingSub(INT64_MIN, 1), INT64_MIN);
    EXPECT_EQ(QLXMathUtil::SaturatingSub(-5, INT64_MAX), INT64_MIN);
}

}  // namespace
}  // namespace velmo
