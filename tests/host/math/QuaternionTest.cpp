/*
 * Checks rotations: building them from Euler angles or an axis, reading the angles back,
 * composing, inverting and interpolating. Two facts shape the comparisons: different Euler triples
 * can name one rotation, and so can a quaternion and its negation. The tests therefore mostly
 * compare the rotation itself, by turning a point or measuring the angle between two results.
 */
#include "host/math/Quaternion.h"

#include <gtest/gtest.h>

#include "host/math/Mathf.h"
#include "tests/host/math/ExpectNear.h"

namespace host {
namespace {

using testing::ExpectNear;

// Angles compared on the circle, so 359.99999 and 0 agree.
void ExpectSameAngles(Vector3 actual, Vector3 expected) {
    // DeltaAngle takes the shorter way round, so the tolerance also holds across the jump from 360
    // to 0.
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.0f, 1e-3f) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.0f, 1e-3f) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.0f, 1e-3f) << actual << " vs " << expected;
}

// q and -q are the same rotation but not ==; Angle() treats them alike.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f) << actual << " vs " << expected;
}

struct RotationCase {
    Vector3 euler;
    Vector3 point;
    Vector3 rotated;
};

// Points turn in a left-handed frame with y up, so 90 degrees about Y takes right to back and
// forward to right.
TEST(Quaternion, EulerRotatesByDegreesAboutEachAxis) {
    const RotationCase cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 180}, {1, 2, 3}, {-1, -2, 3}},
        // Z first, then X, then Y: right -> up (Z 90) -> forward (X 90) -> right (Y 90).
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {4, 5, 6}, {4, 5, 6}},
    };
    for (const RotationCase& c : cases) {
        // Adds the angles to any failure reported inside the helper. The leading :: is needed
        // because plain testing finds host::testing here.
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler);
        ExpectNear(Quaternion::Euler(c.euler) * c.point, c.rotated);
    }
}

TEST(Quaternion, EulerComposesZThenXThenY) {
    // The rightmost factor acts on a point first, so this product rolls about Z, then tilts about
    // X, then turns about Y. Swapping factors would give another rotation.
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) *
                          Quaternion::AngleAxis(20, Vector3::right()) *
                          Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(20, 30, 10), composed);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {-10, 0, 0},   {0, -45, 0}, {0, 0, 270},   {80, 200, 300},
                             {45, 45, 45}, {359, 1, 181}, {0, 0, 0},   {89.9f, 10, 0}};
    for (Vector3 euler : cases) {
        Vector3 back = Quaternion::Euler(euler).eulerAngles();
        // The range is half open: an angle that rounds up to 360 must come back as 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << euler;
            EXPECT_LT(back[i], 360.0f) << euler;
        }
        // Either the same angles, or another triple naming the same rotation.
        SCOPED_TRACE(::testing::Message() << euler << " -> " << back);
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(euler));
    }
    // The -10 comes back as its equal in the 0 to 360 range, 350.
    ExpectSameAngles(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0});
    ExpectSameAngles(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
}

// With X at 90 or -90 degrees the Y and Z turns share one axis, so only their combination can be
// recovered. The convention is to put the whole turn into Y and report Z as exactly 0.
TEST(Quaternion, EulerAnglesAtGimbalLockStillNameTheRotation) {
    for (float x : {90.0f, -90.0f}) {
        Quaternion q = Quaternion::Euler(x, 30, 40);
        Vector3 back = q.eulerAngles();
        SCOPED_TRACE(::testing::Message() << back);
        ExpectSameRotation(Quaternion::Euler(back), q);
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(Quaternion, AngleAxisAndAngle) {
    Quaternion q = Quaternion::AngleAxis(90, {0, 0, 5});  // the axis need not be unit length
    ExpectNear(q * Vector3::right(), Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
    // A zero axis cannot be normalized and names no direction, so the result is no rotation
    // instead of NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    // Exact on purpose: rounding can push the dot of equal quaternions off 1, and the arc cosine
    // would then give a small angle or NaN.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, -70, 133);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
    // The product is only close to identity after rounding, and this passes because == has a
    // tolerance.
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
}

TEST(Quaternion, EqualityComparesRotationsByDot) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion nearly{q.x + 1e-5f, q.y, q.z, q.w};
    EXPECT_EQ(q, nearly);
    // The tolerance must stay tight: quaternions one degree apart already have a dot of cos(0.5
    // degrees), about 0.99996.
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, SlerpMovesEvenlyAlongTheShorterArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    // -b is the same rotation; the result must not swing the long way round.
    Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    // Interpolating straight towards -b would pass the 135 degree rotation at the halfway point.
    // Negating one end when the dot is negative keeps it at 45.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, minusB, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, minusB, 0.5f)), 45.0f, 1e-3f);
}

TEST(Quaternion, LerpIsNormalizedAndClamped) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 0, 60);
    Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // Averaging the components alone gives a length of cos(15 degrees), about 0.966, so this fails
    // unless the result is normalized.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(a, mid), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Lerp(a, b, 3.0f), b);
}

TEST(Quaternion, NormalizedHasUnitLengthOrIsIdentity) {
    Quaternion q = Quaternion(0, 0, 2, 2).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // A zero quaternion has no length to divide by and falls back to identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace host
