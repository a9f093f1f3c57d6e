#pragma once
// Vector2: a 2D point or direction in world units (or pixels, in UI code). Plain value type.

#include <iosfwd>

namespace host {

class Vector2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    // Below this length Normalize() gives zero instead of dividing.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // 0 is x, 1 is y; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // This vector with length 1, or zero when it is too short to have a direction.
    Vector2 normalized() const;
    void Normalize();

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves current towards target by at most maxDistanceDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // The vector shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // The unsigned angle between the two directions in degrees, in [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Angle() with the sign of the turn: positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);

    constexpr Vector2& operator+=(Vector2 o) { return *this = {x + o.x, y + o.y}; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = {x - o.x, y - o.y}; }
    constexpr Vector2& operator*=(Vector2 o) { return *this = {x * o.x, y * o.y}; }
    constexpr Vector2& operator/=(Vector2 o) { return *this = {x / o.x, y / o.y}; }
    constexpr Vector2& operator*=(float d) { return *this = {x * d, y * d}; }
    constexpr Vector2& operator/=(float d) { return *this = {x / d, y / d}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return a *= b; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return a /= b; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return a *= d; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return a *= d; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return a /= d; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Exact comparison.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace host
