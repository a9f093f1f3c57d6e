#pragma once
// RotateGestureRecognizer: two fingers turning about each other. Begins when the line between them has
// turned by angleThreshold radians; RotationRadians is the turn since the last update, counter-clockwise
// positive (y up).

#include "host/input/TwoTouchGestureRecognizer.h"

namespace host {

class RotateGestureRecognizer : public TwoTouchGestureRecognizer {
public:
    float angleThreshold = 0.05f;

    float RotationRadians() const { return rotation_; }
    float RotationDegrees() const;

protected:
    float Measure(Vector2 a, Vector2 b) const override;
    bool PassedThreshold(float start, float current) const override;
    void OnMeasured(float previous, float current) override;

private:
    float rotation_ = 0.0f;
};

}  // namespace host
