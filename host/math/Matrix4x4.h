#pragma once
// Matrix4x4: a 4x4 transform for column vectors (p' = M * p). mRC is row R, column C; the fields are laid
// out column by column, so the memory is column-major as graphics APIs expect.

#include <iosfwd>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host {

class Matrix4x4 {
public:
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);
    // An orthographic projection onto the [-1, 1] cube, looking down -z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Element at (row, column); throws std::out_of_range outside 0..3.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15; throws std::out_of_range outside it.
    float& operator[](int index);
    float operator[](int index) const;
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;

    // The inverse, or the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Transforms a point, dividing by the resulting w (for projections).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Transforms a point by the affine part only: faster, and right for any TRS matrix.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
    // Exact comparison.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace host
