#pragma once
// ScaleGestureRecognizer: a pinch. Begins when the distance between two fingers has changed by
// thresholdUnits; ScaleMultiplier is the distance now over the distance at the last update (above 1 when
// the fingers spread).

#include "host/input/TwoTouchGestureRecognizer.h"

namespace host {

class ScaleGestureRecognizer : public TwoTouchGestureRecognizer {
public:
    float thresholdUnits = 0.15f;

    float ScaleMultiplier() const { return multiplier_; }

protected:
    float Measure(Vector2 a, Vector2 b) const override { return Vector2::Distance(a, b); }
    bool PassedThreshold(float start, float current) const override;
    void OnMeasured(float previous, float current) override;

private:
    float multiplier_ = 1.0f;
};

}  // namespace host
