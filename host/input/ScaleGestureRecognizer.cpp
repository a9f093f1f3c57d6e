/*
 * Begins on the absolute change in finger distance, but reports the change as a ratio.
 */
#include "host/input/ScaleGestureRecognizer.h"

#include <cmath>

namespace host {

bool ScaleGestureRecognizer::PassedThreshold(float start, float current) const {
    return std::abs(current - start) >= Pixels(thresholdUnits);
}

void ScaleGestureRecognizer::OnMeasured(float previous, float current) {
    // Fingers that coincided at the last update give 1, avoiding a division by zero.
    multiplier_ = previous > 0.0f ? current / previous : 1.0f;
}

}  // namespace host
