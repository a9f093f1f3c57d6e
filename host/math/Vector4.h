#pragma once
// Vector4: four floats, used for matrix rows and columns and shader-style parameters. Converts implicitly
// to and from Vector2 and Vector3 (extra components dropped / zero).

#include <iosfwd>

#include "host/math/Vector3.h"

namespace host {

class Vector4 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit, w = 0
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT: implicit, z = w = 0
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT: implicit, w dropped
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT: implicit, z and w dropped

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // 0..3 are x, y, z, w; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    // This vector with length 1, or zero when it is too short to have a direction.
    Vector4 normalized() const;
    void Normalize();

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    // t is clamped to [0, 1].
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves current towards target by at most maxDistanceDelta.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    constexpr Vector4& operator+=(Vector4 o) { return *this = {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4& operator*=(float d) { return *this = {x * d, y * d, z * d, w * d}; }
    constexpr Vector4& operator/=(float d) { return *this = {x / d, y / d, z / d, w / d}; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return a += b; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return a -= b; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return a *= d; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a *= d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return a /= d; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    // Exact comparison.
    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace host
