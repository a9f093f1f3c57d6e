#include "host/input/PanGestureRecognizer.h"

namespace host {

void PanGestureRecognizer::OnUpdate() {
    if (FollowUnderWay() || tracked().empty()) return;
    if (static_cast<int>(tracked().size()) < minimumNumberOfTouchesToTrack()) return;
    if (AllTrackedLifted()) return Fail();
    // A finger joining moves the focus; measure from where the current set of fingers started.
    if (tracked().size() != startCount_ || AnyTrackedBegan()) {
        start_ = FocusPosition();
        startCount_ = tracked().size();
        return;
    }
    if (Vector2::Distance(FocusPosition(), start_) >= Pixels(thresholdUnits))
        SetState(GestureRecognizerState::Began);
}

}  // namespace host
