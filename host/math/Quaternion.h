#pragma once
// Quaternion: a rotation. Angles at the interface are in degrees; Euler angles apply Z, then X, then Y.

#include <iosfwd>

#include "host/math/Vector3.h"

namespace host {

class Quaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Dot products above 1 - kEpsilon count as the same rotation.
    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees around Z, then x around X, then y around Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler);
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;
    // Rotation by angle degrees around axis; identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);

    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle between two rotations in degrees.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component-wise interpolation, normalized; faster than Slerp, less even in speed. t is clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);

    // Unit length; identity when the length is zero.
    Quaternion normalized() const;
    void Normalize();
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }

    // Applies rhs first, then lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Rotates the point.
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    // The same rotation when the dot product is within kEpsilon of 1 (q and -q are not equal).
    friend bool operator==(Quaternion a, Quaternion b);
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace host
