#pragma once
// Mathf: the float helpers game code calls for clamping, interpolation, rounding and angles. Rounding is
// half-to-even and Sign(0) is 1, so ported gameplay numbers come out the same.

#include <initializer_list>
#include <limits>
#include <type_traits>

namespace host {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    // Mixed argument types (Clamp(x, 0, 1) with a float x) clamp as floats.
    template <class V, class A, class B>
    requires std::is_arithmetic_v<V> && std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr float Clamp(V value, A min, B max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);

    // Round half to even: Round(2.5) == 2, Round(-1.5) == -2.
    static float Round(float f);
    // The int results saturate at the int range; NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static float Floor(float f);
    static float Ceil(float f);

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Min/Max of two or more values: int when every argument is an int, float otherwise.
    template <class... T>
    requires(sizeof...(T) >= 2 && (std::is_arithmetic_v<T> && ...)) static constexpr auto Min(T... values) {
        using R = std::conditional_t<(std::is_same_v<T, int> && ...), int, float>;
        return Min({static_cast<R>(values)...});
    }
    template <class... T>
    requires(sizeof...(T) >= 2 && (std::is_arithmetic_v<T> && ...)) static constexpr auto Max(T... values) {
        using R = std::conditional_t<(std::is_same_v<T, int> && ...), int, float>;
        return Max({static_cast<R>(values)...});
    }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Pick(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Pick(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Pick(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Pick(values, false); }

    static float Pow(float f, float p);
    static float Sqrt(float f);
    static float Sin(float f);
    static float Cos(float f);
    static float Atan2(float y, float x);

    // Loops t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Steps current towards target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    // Hermite interpolation between from and to; t is clamped.
    static float SmoothStep(float from, float to, float t);
    // The shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp for angles in degrees that wraps around 360.
    static float LerpAngle(float a, float b, float t);
    // A critically damped spring towards target; velocity carries over between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // True for 1, 2, 4, ...; false for zero and negative values.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for 0.
    static int NextPowerOfTwo(int value);

private:
    template <class T>
    static constexpr T Pick(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{};
        T best = *values.begin();
        for (T v : values) {
            if (smallest ? v < best : v > best) best = v;
        }
        return best;
    }
};

}  // namespace host
