#include "host/input/LongPressGestureRecognizer.h"

namespace host {

void LongPressGestureRecognizer::OnUpdate() {
    if (tracked().empty()) {
        if (IsUnderWay()) SetState(GestureRecognizerState::Ended);
        return;
    }
    const Touch& t = tracked().front();
    if (IsUnderWay()) {
        if (AllTrackedLifted())
            SetState(GestureRecognizerState::Ended);
        else if (DeltaX() != 0.0f || DeltaY() != 0.0f)
            SetState(GestureRecognizerState::Executing);
        return;
    }
    if (t.phase == TouchPhase::Began) {
        pressStart_ = now();
        pressPosition_ = t.position;
    }
    if (Vector2::Distance(t.position, pressPosition_) > Pixels(thresholdUnits) || AllTrackedLifted())
        return Fail();
    if (now() - pressStart_ >= minimumDurationSeconds) SetState(GestureRecognizerState::Began);
}

}  // namespace host
