/*
 * Builds, indexes, inverts and applies 4x4 transforms for column vectors. The kElements table ties
 * a column-major index to a named field, and the two index operators, the row and column getters
 * and the matrix product all read through it. The builders and point transforms use the fields
 * directly. The inverse and the determinant share the Minors helper, so the 2x2 products are
 * computed once per call.
 */
#include "host/math/Matrix4x4.h"

#include <ostream>
#include <stdexcept>

namespace host {

namespace {
// The elements in column-major order.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};
}  // namespace

// Graphics APIs take the matrix as sixteen packed floats.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

// Gives the same matrix as Translate * Rotate * Scale without the two products. Multiplying the
// columns of the rotation by the scale makes the scale act first, along the object's own axes; the
// position then fills the untouched last column.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    Matrix4x4 m = identity();
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

// Expects a unit quaternion; another length would not give a pure rotation.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    // Each brace group is a column, so the layout reads as the transpose of the usual formula. For
    // 90 degrees about z, zz and wz are both 1, and the first column (0, 1, 0) sends x to y.
    return {{1.0f - (yy + zz), xy + wz, xz - wy, 0.0f},
            {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f},
            {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    Matrix4x4 m;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    // The default matrix is all zeros, so this must be set for points to keep w = 1.
    m.m33 = 1.0f;
    return m;
}

// Each pair of opposite planes must differ, since their distances are divisors. The planes are
// distances along -z: with zNear 1 and zFar 3, m22 is -1 and m23 is -2, so z = -1 maps to -1 and z
// = -3 maps to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3)
        throw std::out_of_range("Matrix4x4 row/column out of 0..3");
    // Row 1, column 2 is index 1 + 2 * 4 = 9, which the table maps to m12.
    return this->*kElements[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    return const_cast<Matrix4x4&>(*this)(row, column);
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index out of 0..15");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

Matrix4x4 Matrix4x4::transpose() const {
    // The constructor takes columns, so handing it the rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

namespace {
// The 2x2 minors of the top two and the bottom two rows, which both the inverse and the determinant use.
struct Minors {
    // Each s minor pairs with the c minor of the other two columns, and their numbers add up to 5:
    // s0 covers columns 0 and 1, c5 columns 2 and 3.
    float s0, s1, s2, s3, s4, s5;  // rows 0 and 1
    float c5, c4, c3, c2, c1, c0;  // rows 2 and 3

    explicit Minors(const Matrix4x4& m)
        : s0(m.m00 * m.m11 - m.m10 * m.m01),
          s1(m.m00 * m.m12 - m.m10 * m.m02),
          s2(m.m00 * m.m13 - m.m10 * m.m03),
          s3(m.m01 * m.m12 - m.m11 * m.m02),
          s4(m.m01 * m.m13 - m.m11 * m.m03),
          s5(m.m02 * m.m13 - m.m12 * m.m03),
          c5(m.m22 * m.m33 - m.m32 * m.m23),
          c4(m.m21 * m.m33 - m.m31 * m.m23),
          c3(m.m21 * m.m32 - m.m31 * m.m22),
          c2(m.m20 * m.m33 - m.m30 * m.m23),
          c1(m.m20 * m.m32 - m.m30 * m.m22),
          c0(m.m20 * m.m31 - m.m30 * m.m21) {}

    // Laplace expansion along the top two rows: each top minor times its complementary bottom one,
    // with alternating signs set by the columns.
    float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};
}  // namespace

float Matrix4x4::determinant() const {
    return Minors(*this).Determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& m = *this;
    Minors k(m);
    float det = k.Determinant();
    // An exact test, so a nearly singular matrix still gets an inverse, with very large elements.
    if (det == 0.0f) return zero();
    float inv = 1.0f / det;

    Matrix4x4 r;
    // The adjugate divided by the determinant. Columns 0 and 1 of the result combine source rows 1
    // and 0 with the c minors; columns 2 and 3 combine rows 3 and 2 with the s minors. Swapping
    // rows or signs here breaks m * m.inverse() == identity.
    r.m00 = (m.m11 * k.c5 - m.m12 * k.c4 + m.m13 * k.c3) * inv;
    r.m01 = (-m.m01 * k.c5 + m.m02 * k.c4 - m.m03 * k.c3) * inv;
    r.m02 = (m.m31 * k.s5 - m.m32 * k.s4 + m.m33 * k.s3) * inv;
    r.m03 = (-m.m21 * k.s5 + m.m22 * k.s4 - m.m23 * k.s3) * inv;

    r.m10 = (-m.m10 * k.c5 + m.m12 * k.c2 - m.m13 * k.c1) * inv;
    r.m11 = (m.m00 * k.c5 - m.m02 * k.c2 + m.m03 * k.c1) * inv;
    r.m12 = (-m.m30 * k.s5 + m.m32 * k.s2 - m.m33 * k.s1) * inv;
    r.m13 = (m.m20 * k.s5 - m.m22 * k.s2 + m.m23 * k.s1) * inv;

    r.m20 = (m.m10 * k.c4 - m.m11 * k.c2 + m.m13 * k.c0) * inv;
    r.m21 = (-m.m00 * k.c4 + m.m01 * k.c2 - m.m03 * k.c0) * inv;
    r.m22 = (m.m30 * k.s4 - m.m31 * k.s2 + m.m33 * k.s0) * inv;
    r.m23 = (-m.m20 * k.s4 + m.m21 * k.s2 - m.m23 * k.s0) * inv;

    r.m30 = (-m.m10 * k.c3 + m.m11 * k.c1 - m.m12 * k.c0) * inv;
    r.m31 = (m.m00 * k.c3 - m.m01 * k.c1 + m.m02 * k.c0) * inv;
    r.m32 = (-m.m30 * k.s3 + m.m31 * k.s1 - m.m32 * k.s0) * inv;
    r.m33 = (m.m20 * k.s3 - m.m21 * k.s1 + m.m22 * k.s0) * inv;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 affine = MultiplyPoint3x4(p);
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // For an affine matrix w is 1 and this changes nothing; under a perspective projection it does
    // the foreshortening.
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaving out column 3 drops the translation. Under non-uniform scale, surface normals need the
// inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// The product applies rhs first, then lhs. The sums go into a separate matrix, so both operands
// stay intact while they are read.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += lhs(row, k) * rhs(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    return {Vector4::Dot(lhs.GetRow(0), v), Vector4::Dot(lhs.GetRow(1), v), Vector4::Dot(lhs.GetRow(2), v),
            Vector4::Dot(lhs.GetRow(3), v)};
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        // The line break precedes rows 1 to 3, so the text does not end with one.
        out << (row == 0 ? "" : "\n") << m(row, 0) << '\t' << m(row, 1) << '\t' << m(row, 2) << '\t'
            << m(row, 3);
    }
    return out;
}

}  // namespace host
