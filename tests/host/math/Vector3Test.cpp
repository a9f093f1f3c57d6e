/*
 * Checks three-component vectors and fixes the axis convention, a left-handed frame with x right,
 * y up and z forward. The remaining tests cover arithmetic, lengths, stepping and angles, with
 * inputs such as (2, 3, 6) chosen to give whole-number lengths.
 */
#include "host/math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host {
namespace {

TEST(Vector3, DirectionsFollowALeftHandedYUpFrame) {
    // The cross product is anticommutative, so the swapped arguments on the next line give back
    // instead of forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
    EXPECT_EQ(-Vector3::left(), Vector3::right());
    EXPECT_EQ(-Vector3::down(), Vector3::up());
    EXPECT_EQ(Vector3::one() - Vector3::one(), Vector3::zero());
}

TEST(Vector3, ArithmeticAndIndex) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    v[2] = 9;
    EXPECT_EQ(v.z, 9);
    EXPECT_THROW(v[3], std::out_of_range);
}

TEST(Vector3, LengthsAndNormalize) {
    Vector3 v{2, 3, 6};
    // 4 + 9 + 36 = 49, so the length is exactly 7.
    EXPECT_EQ(v.sqrMagnitude(), 49.0f);
    EXPECT_EQ(v.magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(v.normalized().magnitude(), 1.0f);
    // Vectors this short normalize to zero, as no reliable direction is left in them.
    EXPECT_EQ(Vector3(0, 0, 1e-6f).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Distance({1, 2, 3}, {3, 5, 9}), 7.0f);
}

TEST(Vector3, InterpolationAndStepping) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 8}, 0.25f), Vector3(0.5f, 1, 2));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 8}, 5.0f), Vector3(2, 4, 8));
    // A negative factor goes backwards past the start, which the clamped version would not allow.
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 8}, -1.0f), Vector3(-2, -4, -8));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), Vector3(0, 0, 4));
    // A step of 40 exceeds the distance of 10, so it ends on the target without overshooting.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), Vector3(0, 0, 10));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2), Vector3(0, 0, 2));
}

TEST(Vector3, AngleIsUnsignedDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 1, 0}, Vector3::right()), 45.0f);
    // The product of the lengths is 0 here, so dividing by it must be avoided.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3, ComponentHelpers) {
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
}

}  // namespace
}  // namespace host
