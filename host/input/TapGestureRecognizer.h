#pragma once
// TapGestureRecognizer: one finger pressed and lifted quickly without moving, numberOfTapsRequired times
// in a row. Ends at the last lift (focus there); fails when the finger moves too far, stays down too long,
// a second finger joins, or the next tap is late. A double tap is this with two taps required.

#include "host/input/GestureRecognizer.h"

namespace host {

class TapGestureRecognizer : public GestureRecognizer {
public:
    // Follows a second finger only to fail when one joins.
    TapGestureRecognizer() { SetNumberOfTouchesToTrack(1, 2); }

    int numberOfTapsRequired = 1;
    // Longest press that still counts as a tap.
    float thresholdSeconds = 0.35f;
    // Farthest a finger may move during a tap, and the farthest the next tap may land from the first.
    float thresholdUnits = 0.35f;
    // Longest wait from one lift to the next press.
    float sequentialTapThresholdSeconds = 0.4f;
    // Report began just before ended.
    bool sendBeginState = false;

    int tapCount() const { return tapCount_; }

protected:
    void OnUpdate() override;
    void OnReset() override;
    bool InProgress() const override;

private:
    int tapCount_ = 0;
    bool pressed_ = false;
    double pressStart_ = 0;
    double lastLift_ = 0;
    Vector2 pressPosition_;
    Vector2 firstPosition_;
};

}  // namespace host
