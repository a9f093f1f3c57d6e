#pragma once
// Vector3: a 3D point or direction. Converts implicitly to and from Vector2 (z dropped / z = 0), so 2D code
// can pass positions straight through.

#include <concepts>
#include <iosfwd>

#include "host/math/Vector2.h"

namespace host {

class Vector3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // Implicit, z = 0. A template so only a real Vector2 takes this path (a Vector4 converts directly).
    template <std::same_as<Vector2> V>
    constexpr Vector3(V v) : x(v.x), y(v.y) {}             // NOLINT
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT: implicit, z dropped

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // 0..2 are x, y, z; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // This vector with length 1, or zero when it is too short to have a direction.
    Vector3 normalized() const;
    void Normalize();

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    // t is clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves current towards target by at most maxDistanceDelta.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // The vector shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // The unsigned angle between the two directions in degrees, in [0, 180].
    static float Angle(Vector3 from, Vector3 to);

    constexpr Vector3& operator+=(Vector3 o) { return *this = {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3& operator*=(float d) { return *this = {x * d, y * d, z * d}; }
    constexpr Vector3& operator/=(float d) { return *this = {x / d, y / d, z / d}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return a -= b; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return a *= d; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return a *= d; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return a /= d; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    // Exact comparison.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace host
