/*
 * Supplies the angle that TwoTouchGestureRecognizer measures and compares, in radians. Differences
 * go through Turn, because atan2 jumps between pi and -pi.
 */
#include "host/input/RotateGestureRecognizer.h"

#include <cmath>
#include <numbers>

namespace host {

namespace {
// The turn from one angle to another, the short way round.
float Turn(float from, float to) {
    constexpr float pi = std::numbers::pi_v<float>;
    // From 3.1 to -3.1 the plain difference is -6.2, but the remainder is about 0.08, the small
    // turn really made.
    float d = std::remainder(to - from, 2.0f * pi);
    // An exact half turn is reported as positive.
    if (d <= -pi) d += 2.0f * pi;
    return d;
}
}  // namespace

float RotateGestureRecognizer::RotationDegrees() const {
    return rotation_ * 180.0f / std::numbers::pi_v<float>;
}

float RotateGestureRecognizer::Measure(Vector2 a, Vector2 b) const {
    return std::atan2(b.y - a.y, b.x - a.x);
}

bool RotateGestureRecognizer::PassedThreshold(float start, float current) const {
    return std::abs(Turn(start, current)) >= angleThreshold;
}

void RotateGestureRecognizer::OnMeasured(float previous, float current) {
    rotation_ = Turn(previous, current);
}

}  // namespace host
