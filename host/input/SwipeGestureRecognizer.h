#pragma once
// SwipeGestureRecognizer: one finger flicked and lifted. Ends at the lift when the stroke was long and fast
// enough and mostly along one axis (focus at the lift, EndDirection the way it went); otherwise fails.

#include "host/input/GestureRecognizer.h"
#include "host/input/SwipeGestureRecognizerDirection.h"

namespace host {

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    // Follows a second finger only to fail when one joins.
    SwipeGestureRecognizer() { SetNumberOfTouchesToTrack(1, 2); }

    SwipeGestureRecognizerDirection direction = SwipeGestureRecognizerDirection::Any;
    float minimumDistanceUnits = 1.0f;
    // Inches per second.
    float minimumSpeedUnits = 3.0f;
    // How many times longer the main axis must be than the other.
    float directionThreshold = 1.5f;

    SwipeGestureRecognizerDirection EndDirection() const { return endDirection_; }

protected:
    void OnUpdate() override;

private:
    Vector2 start_;
    double startTime_ = 0;
    SwipeGestureRecognizerDirection endDirection_ = SwipeGestureRecognizerDirection::Any;
};

}  // namespace host
