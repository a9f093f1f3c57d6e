/*
 * Checks two-component vectors: arithmetic, indexing, length, interpolation, angles and
 * conversions to and from the larger vectors. Operators work per component, and cases that could
 * divide by a zero length, such as normalizing or measuring an angle, have a defined result of
 * zero.
 */
#include "host/math/Vector2.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host {
namespace {

TEST(Vector2, ArithmeticIsComponentWise) {
    Vector2 a{1, 2};
    Vector2 b{3, -4};
    EXPECT_EQ(a + b, Vector2(4, -2));
    EXPECT_EQ(a - b, Vector2(-2, 6));
    EXPECT_EQ(a * b, Vector2(3, -8));
    EXPECT_EQ(b / a, Vector2(3, -2));
    EXPECT_EQ(a * 2.0f, Vector2(2, 4));
    EXPECT_EQ(2.0f * a, Vector2(2, 4));
    EXPECT_EQ(b / 2.0f, Vector2(1.5f, -2));
    EXPECT_EQ(-a, Vector2(-1, -2));
    EXPECT_NE(a, b);
}

TEST(Vector2, IndexReadsAndWritesComponentsAndRejectsOthers) {
    Vector2 v{5, 6};
    // The index has to return a reference for this write to reach y.
    v[1] = 7;
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v.y, 7);
    EXPECT_THROW(v[2], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector2, NormalizeGivesUnitLengthOrZeroWhenTooShort) {
    EXPECT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    // Below a small length, dividing would mostly magnify rounding noise, so the result is zero
    // instead of a unit vector.
    EXPECT_EQ(Vector2(0.000001f, 0).normalized(), Vector2::zero());
    Vector2 v{0, -2};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(Vector2, LerpClampsTButLerpUnclampedExtrapolates) {
    Vector2 a{0, 0};
    Vector2 b{10, 20};
    EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), Vector2(5, 10));
    EXPECT_EQ(Vector2::Lerp(a, b, 2.0f), b);
    // The factor is limited at both ends: -1 acts as 0 and 2 acts as 1.
    EXPECT_EQ(Vector2::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), Vector2(20, 40));
}

TEST(Vector2, MoveTowardsStepsWithoutOvershooting) {
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 3), Vector2(3, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 30), Vector2(10, 0));
    // Start and target coincide, so the distance is 0 and must not be used as a divisor for the
    // direction.
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 1), Vector2(1, 1));
}

TEST(Vector2, ClampMagnitudeOnlyShortens) {
    // The length 10 shrinks to 5 by halving both components, which keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), Vector2(3, 4));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5), Vector2(0.3f, 0.4f));
}

TEST(Vector2, AnglesAreInDegreesAndSignedAngleIsCounterClockwisePositive) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::left()), 180.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    // The sign depends on argument order: up to right is clockwise and therefore negative.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // A zero vector has no direction, and its angle is defined as 0.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2, HelpersWorkPerComponent) {
    EXPECT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
    EXPECT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_EQ(Vector2::Scale({1, 2}, {3, 4}), Vector2(3, 8));
    EXPECT_EQ(Vector2::Min({1, 5}, {3, 2}), Vector2(1, 2));
    EXPECT_EQ(Vector2::Max({1, 5}, {3, 2}), Vector2(3, 5));
}

TEST(Vector2, ConvertsImplicitlyToAndFromVector3AndVector4) {
    // Widening fills the new components with 0, and narrowing drops the extra ones.
    Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
    // Both arguments convert to Vector2 first, so the two z values of 99 play no part: 1 * 1 + 2 *
    // 1 = 3.
    EXPECT_EQ(Vector2::Dot(Vector3(1, 2, 99), Vector3(1, 1, 99)), 3.0f);
}

}  // namespace
}  // namespace host
