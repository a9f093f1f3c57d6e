/*
 * Counts short, still presses across updates. Each lift adds to tapCount_, and the gesture ends
 * when the required number is reached; OnReset clears the count for the next attempt.
 */
#include "host/input/TapGestureRecognizer.h"

namespace host {

void TapGestureRecognizer::OnReset() {
    tapCount_ = 0;
    pressed_ = false;
}

// Between two taps no finger is down, so the count itself has to keep the gesture in progress.
bool TapGestureRecognizer::InProgress() const {
    return tapCount_ > 0 || GestureRecognizer::InProgress();
}

void TapGestureRecognizer::OnUpdate() {
    const float slop = Pixels(thresholdUnits);
    if (tracked().size() > 1) return Fail();
    if (tracked().empty()) {
        // With no touch to follow, this is where a missing next tap is noticed.
        if (tapCount_ > 0 && now() - lastLift_ > sequentialTapThresholdSeconds) Fail();
        return;
    }
    const Touch& t = tracked().front();
    if (t.phase == TouchPhase::Began) {
        // Distance is taken from the first tap, so small offsets cannot add up over a long series.
        if (tapCount_ > 0 && (now() - lastLift_ > sequentialTapThresholdSeconds ||
                              Vector2::Distance(t.position, firstPosition_) > slop))
            return Fail();
        pressed_ = true;
        pressStart_ = now();
        pressPosition_ = t.position;
        if (tapCount_ == 0) firstPosition_ = t.position;
    }
    // Ignores a finger whose touch-down was not seen since the last reset.
    if (!pressed_) return;
    if (Vector2::Distance(t.position, pressPosition_) > slop || now() - pressStart_ > thresholdSeconds)
        return Fail();
    if (t.phase == TouchPhase::Canceled) return Fail();
    if (t.phase != TouchPhase::Ended) return;
    pressed_ = false;
    lastLift_ = now();
    if (++tapCount_ < numberOfTapsRequired) return;
    if (sendBeginState)
        SetBeganAndEnded();
    else
        SetState(GestureRecognizerState::Ended);
}

}  // namespace host
