#pragma once
// LongPressGestureRecognizer: one finger held still for minimumDurationSeconds. Begins then, executes
// while the held finger moves, ends when it is lifted; fails when it moves too far or lifts before.

#include "host/input/GestureRecognizer.h"

namespace host {

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    // Follows a second finger only to fail when one joins.
    LongPressGestureRecognizer() { SetNumberOfTouchesToTrack(1, 2); }

    float minimumDurationSeconds = 0.6f;
    // Farthest the finger may move before the press begins.
    float thresholdUnits = 0.35f;

protected:
    void OnUpdate() override;

private:
    double pressStart_ = 0;
    Vector2 pressPosition_;
};

}  // namespace host
