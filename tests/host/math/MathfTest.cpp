/*
 * Checks the scalar math helpers: rounding, integer conversion, tolerant comparison, clamping,
 * interpolation, wrapping and damped motion. Table-driven tests print the failing input with the
 * message. Most helpers are exercised as plain functions of their arguments, but SmoothDamp also
 * takes a velocity that the caller keeps and passes back on the next step.
 */
#include "host/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

struct RoundCase {
    float in;
    int expected;
};

// Ties go to the even neighbour, so 0.5 and -0.5 both give 0 while 1.5 and 2.5 both give 2. Values
// off the tie, such as 0.51, go to the nearest integer.
TEST(Mathf, RoundsHalfToEven) {
    const RoundCase cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                               {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-2.51f, -3}, {7.0f, 7},  {-7.0f, -7}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
    }
}

// Casting a float outside the int range is undefined behaviour in C++, so the conversions must pin
// the value to the nearest limit before casting. NaN has no nearest limit and gives 0.
TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::RoundToInt(1e20f), kMax);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), kMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, FloorAndCeilGoTowardsTheirInfinities) {
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.8f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.8f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    EXPECT_EQ(Mathf::Floor(-0.5f), -1.0f);
    EXPECT_EQ(Mathf::Ceil(0.5f), 1.0f);
}

struct ApproxCase {
    float a;
    float b;
    bool expected;
};

// The tolerance grows with the larger magnitude, but a purely relative one would shrink to almost
// nothing near zero. An absolute floor based on Epsilon therefore lets 0 match Epsilon, while
// 1e-30 is still far too large to match.
TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    const ApproxCase cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000005f, true},
        {1.0f, 1.00001f, false},
        {1000000.0f, 1000000.5f, true},  // 1e-6 relative tolerance is 1 here
        {1000000.0f, 1000002.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, Mathf::Epsilon, true},
        {0.0f, 1e-30f, false},
        {1.0f, -1.0f, false},
    };
    for (const ApproxCase& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(Mathf, ClampPicksIntOrFloatFromTheArguments) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // Checked at compile time because the value 3 would compare equal even if the result were a
    // float.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);  // mixed arguments clamp as floats
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    EXPECT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(Mathf, MinAndMaxTakeAnyNumberOfValues) {
    EXPECT_EQ(Mathf::Min(3, 1), 1);
    static_assert(std::is_same_v<decltype(Mathf::Min(3, 1)), int>);
    EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
    static_assert(std::is_same_v<decltype(Mathf::Max(0, 2.5f)), float>);
    EXPECT_EQ(Mathf::Min(4.0f, -1.0f, 2.0f, 3.0f), -1.0f);
    EXPECT_EQ(Mathf::Max({4, 9, 2}), 9);
    // An empty list has no smallest element, so the result is defined as 0.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, LerpFamily) {
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.5f), 15.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 25), 1.0f);
    // An empty range would divide 0 by 0; the result must be 0, not NaN.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    // The curve t * t * (3 - 2t) gives 0.25 * 2 = 0.5 at the midpoint, the same as a straight line
    // would.
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 3.0f), 10.0f);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-3.0f), 3.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheirRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // A negative input wraps up into the range, -0.5 + 3 = 2.5, where std::fmod would return -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1.0f);
    // PingPong has a period of twice the length: -1 wraps to 5 within 0..6, and 3 - |5 - 3| = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 3), 1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // The result is the start plus half of the 20 degree difference and is not wrapped, so it is
    // 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.0f), 90.0f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    // The remaining distance of 1 is smaller than the step of 3, so the result is the target
    // itself.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

// Runs 120 frames of 1/60 s, two seconds against a smoothing time of 0.3 s. The velocity variable
// carries the motion between calls, so it must outlive the loop body.
TEST(Mathf, SmoothDampApproachesWithoutOvershootingAndKeepsVelocity) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.05f);

    // maxSpeed limits the first step.
    velocity = 0.0f;
    float limited = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 1.0f, 1.0f, 0.1f);
    EXPECT_LT(limited, 0.2f);
}

// A zero time step makes any distance-over-time velocity 0 / 0. Since the caller passes the
// velocity back in, one NaN would spoil the later steps too, which the last call checks.
TEST(Mathf, SmoothDampOnAPausedFrameKeepsAFiniteVelocity) {
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_FALSE(std::isnan(Mathf::SmoothDamp(5.0f, 8.0f, velocity, 0.3f, Mathf::Infinity, 0.1f)));
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    // The smallest int has a single bit set in two's complement, so a bit test alone would accept
    // it; negative numbers have to be excluded as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(std::numeric_limits<int>::min()));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
}

TEST(Mathf, ConstantsAndFunctions) {
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1, 1) * Mathf::Rad2Deg, 45.0f);
    EXPECT_FLOAT_EQ(Mathf::Sin(Mathf::PI / 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Cos(0), 1.0f);
    EXPECT_EQ(Mathf::Pow(2, 10), 1024.0f);
    EXPECT_EQ(Mathf::Sqrt(16), 4.0f);
}

}  // namespace
}  // namespace host
