/*
 * Measures a lone finger against the place and time of its touch-down and reports Began once it
 * has stayed close for long enough.
 */
#include "host/input/LongPressGestureRecognizer.h"

namespace host {

void LongPressGestureRecognizer::OnUpdate() {
    if (FollowUnderWay() || tracked().empty()) return;
    if (tracked().size() > 1) return Fail();
    const Touch& t = tracked().front();
    if (t.phase == TouchPhase::Began) {
        pressStart_ = now();
        pressPosition_ = t.position;
    }
    // Tested before the duration, so a finger that strays or lifts in the very update the time
    // runs out still fails.
    if (Vector2::Distance(t.position, pressPosition_) > Pixels(thresholdUnits) || AllTrackedLifted())
        return Fail();
    if (now() - pressStart_ >= minimumDurationSeconds) SetState(GestureRecognizerState::Began);
}

}  // namespace host
