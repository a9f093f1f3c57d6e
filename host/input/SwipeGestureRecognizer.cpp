/*
 * Stores where and when the finger went down, then judges the whole stroke in one go at the lift.
 * Before that, only a second finger or a cancelled touch settles the outcome.
 */
#include "host/input/SwipeGestureRecognizer.h"

#include <cmath>

namespace host {

void SwipeGestureRecognizer::OnUpdate() {
    if (tracked().empty()) return;
    if (tracked().size() > 1) return Fail();
    const Touch& t = tracked().front();
    if (t.phase == TouchPhase::Began) {
        start_ = t.position;
        startTime_ = now();
    }
    if (t.phase == TouchPhase::Canceled) return Fail();
    if (t.phase != TouchPhase::Ended) return;

    const Vector2 d = t.position - start_;
    const float distance = d.magnitude();
    const double seconds = now() - startTime_;
    // A lift with no time elapsed counts as fast, which also avoids dividing by zero.
    const bool fast = seconds <= 0.0 || distance / seconds >= Pixels(minimumSpeedUnits);
    const float ax = std::abs(d.x);
    const float ay = std::abs(d.y);
    using Dir = SwipeGestureRecognizerDirection;
    Dir way = Dir::Any;
    // With a threshold of 1.5, a stroke of (120, 60) passes as Right since 120 >= 90. One of (100,
    // 80) passes neither test, so way stays Any and the swipe fails below.
    if (ax >= ay * directionThreshold)
        way = d.x < 0 ? Dir::Left : Dir::Right;
    else if (ay >= ax * directionThreshold)
        way = d.y < 0 ? Dir::Down : Dir::Up;
    const bool wanted = direction == Dir::Any || direction == way;
    if (distance < Pixels(minimumDistanceUnits) || !fast || way == Dir::Any || !wanted) return Fail();
    endDirection_ = way;
    SetState(GestureRecognizerState::Ended);
}

}  // namespace host
