#pragma once
// TwoTouchGestureRecognizer: the common course of the two-finger gestures (scale, rotate). Once two fingers
// are down it measures them each update; it begins when the measure has changed past the threshold since
// they went down, executes at every update that changes it or moves the focus, and ends when a finger
// lifts (failing if it never began).

#include "host/input/GestureRecognizer.h"

namespace host {

class TwoTouchGestureRecognizer : public GestureRecognizer {
public:
    TwoTouchGestureRecognizer();

protected:
    // The measure of the two fingers (their distance, their angle).
    virtual float Measure(Vector2 a, Vector2 b) const = 0;
    // Whether the change from the measure at touch-down is large enough to begin.
    virtual bool PassedThreshold(float start, float current) const = 0;
    // The change of this update, for the subclass's own values (called before the state is reported).
    virtual void OnMeasured(float previous, float current) = 0;

    void OnUpdate() override;
    void OnReset() override;

private:
    float start_ = 0;
    float previous_ = 0;
    bool measuring_ = false;
};

}  // namespace host
