/*
 * Checks 4x4 transforms: storage order, composition, inversion, projection and the ways to apply a
 * matrix to a point or direction. Products act on column vectors, so the rightmost factor applies
 * first. Floating-point results are compared within a tolerance, while layout and special cases
 * are compared exactly.
 */
#include "host/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/host/math/ExpectNear.h"

namespace host {
namespace {

using testing::ExpectNear;

// Joins the vector overload brought in by the using declaration above, so the same name serves
// both types.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

TEST(Matrix4x4, IsColumnMajorWithRowColumnNames) {
    // Each brace group is a column. A flat index is row + 4 * column, so m[4] is row 0 of column
    // 1, the 5.
    Matrix4x4 m{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    EXPECT_EQ(m.m10, 2.0f);
    EXPECT_EQ(m.m01, 5.0f);
    EXPECT_EQ(m(1, 0), 2.0f);
    EXPECT_EQ(m[1], 2.0f);
    EXPECT_EQ(m[4], 5.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(13, 14, 15, 16));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 5, 9, 13));
    EXPECT_EQ(m.transpose().GetColumn(0), m.GetRow(0));
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    // The point (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0), then moves to (10, 2, 0).
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {10, 2, 0});
    ExpectNear(m.MultiplyPoint({1, 0, 0}), {10, 2, 0});
    // A direction ignores the translation.
    ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0});
    Matrix4x4 composed = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)) *
                         Matrix4x4::Scale({2, 2, 2});
    ExpectNear(m, composed);
}

TEST(Matrix4x4, InverseOfTRSRoundTrips) {
    Matrix4x4 m = Matrix4x4::TRS({3, -4, 5}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
    Matrix4x4 inv = m.inverse();
    ExpectNear(m * inv, Matrix4x4::identity());
    ExpectNear(inv * m, Matrix4x4::identity());
    Vector3 p{7, 8, 9};
    ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 3.
    EXPECT_NEAR(m.determinant(), 2.0f * 0.5f * 3.0f, 1e-4f);
    EXPECT_NEAR(inv.determinant(), 1.0f / 3.0f, 1e-4f);
}

// Flattening y cannot be undone, and dividing by the determinant of 0 would give infinities or
// NaN.
TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheUnitCube) {
    Matrix4x4 m = Matrix4x4::Ortho(0, 800, 0, 600, -1, 100);
    // The view looks along negative z, so the near distance of -1 lies at z = +1 and the far
    // distance of 100 at z = -100.
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {-1, -1, -1});
    ExpectNear(m.MultiplyPoint({800, 600, -100}), {1, 1, 1});
    ExpectNear(m.MultiplyPoint({400, 300, 0}), {0, 0, -99.0f / 101.0f});
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // This makes w equal 2 for a point, which MultiplyPoint divides out and MultiplyPoint3x4
    // ignores.
    m.m33 = 2;
    ExpectNear(m.MultiplyPoint({2, 4, 6}), {1, 2, 3});
    ExpectNear(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6});
    EXPECT_EQ(m * Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 2));
}

}  // namespace
}  // namespace host
