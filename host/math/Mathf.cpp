/*
 * Implements the rounding, periodic, angle and smoothing helpers declared in Mathf. The integer
 * conversions round in double and then pass through SaturateToInt. Repeat is the base for the
 * periodic functions: PingPong folds its result, and DeltaAngle, which LerpAngle builds on, shifts
 * it to a signed range. SmoothDamp keeps its state in the caller's velocity variable.
 */
#include "host/math/Mathf.h"

#include <cmath>
#include <cstdint>

namespace host {

namespace {
// Converts an already integral double to int without the undefined behaviour of an out-of-range cast.
int SaturateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // Compared as double because the largest int has no exact float representation.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(d);
}

double RoundHalfToEven(double d) {
    double floor = std::floor(d);
    double diff = d - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact half goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
}  // namespace

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfToEven(f));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(RoundHalfToEven(f));
}
int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}
float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}

float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Sin(float f) {
    return std::sin(f);
}
float Mathf::Cos(float f) {
    return std::cos(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

float Mathf::Repeat(float t, float length) {
    // Floor goes towards minus infinity, so negative input wraps upwards: Repeat(-1, 3) is -1 + 3
    // = 2. The clamp catches rounding error at the ends.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // With t = 5 and length 3 the period is 6, so t stays 5 and the result is 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents stepping past it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t² - 2t³ is flat at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x, the decay over this time step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance that the spring sees is what enforces maxSpeed; the working target
    // below moves to match, while originalTo keeps the real one.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Arrived (or overshot): stop there. The velocity is zero outright rather than 0 / deltaTime, which
    // would be NaN on a paused frame and poison every later call.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value) {
    // Subtracting 1 first keeps exact powers: 8 becomes 7 and returns to 8. For 5, 4 (binary 100)
    // is filled to 7, then gives 8.
    auto v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

}  // namespace host
