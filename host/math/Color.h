/*
 * Four floats with arithmetic that works on each component separately, alpha included. The
 * compound operators go through the binary ones, so each formula is written once. Implicit
 * conversions to and from Vector4 pair r, g, b, a with x, y, z, w, which lets a colour be passed
 * where a vector is expected.
 */
#pragma once
// Color: a linear RGBA colour with float components, nominally in [0, 1] (values outside are kept).

#include <iosfwd>

#include "host/math/Vector4.h"

namespace host {

class Color {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 0, so a default-constructed colour equals clear(), not black().
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Leaving out alpha gives an opaque colour, unlike the default constructor.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT: implicit
    constexpr operator Vector4() const { return {r, g, b, a}; }     // NOLINT: implicit, as for shader params

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not exactly red plus green: comparing this with {1, 1, 0, 1} gives false.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // 0..3 are r, g, b, a; any other index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    // t is clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    // A t outside [0, 1] extrapolates: going from 0.2 to 0.6 with t = 2 gives 0.2 + 0.4 * 2 = 1.0.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Multiplying by white leaves a colour unchanged, while two alphas of 0.5 give 0.25.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator*(float d, Color c) { return c * d; }
    // Alpha is divided too, so dividing an opaque colour by 2 leaves it half transparent.
    friend constexpr Color operator/(Color c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }
    // Exact comparison.
    friend constexpr bool operator==(Color x, Color y) = default;
};

std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace host
