/*
 * Takes a first measure when both fingers are down, then compares later ones with it until the
 * gesture begins. Subclasses define the measure and the threshold, and receive each reported
 * change through OnMeasured.
 */
#include "host/input/TwoTouchGestureRecognizer.h"

namespace host {

TwoTouchGestureRecognizer::TwoTouchGestureRecognizer() {
    SetNumberOfTouchesToTrack(2, 2);
}

void TwoTouchGestureRecognizer::OnReset() {
    measuring_ = false;
}

void TwoTouchGestureRecognizer::OnUpdate() {
    const auto& touches = tracked();
    const bool two = touches.size() == 2;
    const bool lifted = !two || AllTrackedLifted() || touches[0].phase == TouchPhase::Ended ||
                        touches[1].phase == TouchPhase::Ended || touches[0].phase == TouchPhase::Canceled ||
                        touches[1].phase == TouchPhase::Canceled;
    if (!measuring_) {
        if (two && !lifted) {
            start_ = previous_ = Measure(touches[0].position, touches[1].position);
            measuring_ = true;
        }
        return;
    }
    // With a finger gone there is nothing to measure, so the last value stands and the final
    // change is none.
    const float current = two ? Measure(touches[0].position, touches[1].position) : previous_;
    if (lifted) {
        OnMeasured(previous_, current);
        if (IsUnderWay())
            SetState(GestureRecognizerState::Ended);
        else
            Fail();
        return;
    }
    const bool moved = current != previous_ || DeltaX() != 0.0f || DeltaY() != 0.0f;
    // Returning here leaves previous_ at the starting measure, so the first report holds the whole
    // change: a pinch beginning at 230 from 200 gives a multiplier of 1.15.
    if (IsUnderWay() ? !moved : !PassedThreshold(start_, current)) return;
    OnMeasured(previous_, current);
    previous_ = current;
    SetState(IsUnderWay() ? GestureRecognizerState::Executing : GestureRecognizerState::Began);
}

}  // namespace host
