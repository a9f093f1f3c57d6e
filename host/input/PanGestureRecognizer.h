#pragma once
// PanGestureRecognizer: fingers dragged across the screen. Begins once the focus has moved thresholdUnits
// from where it went down, executes at every update that moves it, ends when the fingers lift. A drag that
// lifts before it began fails. Follows up to two fingers by their centre, so a pinch that stays in place
// does not pan.

#include "host/input/GestureRecognizer.h"

namespace host {

class PanGestureRecognizer : public GestureRecognizer {
public:
    PanGestureRecognizer() { SetNumberOfTouchesToTrack(1, 2); }

    float thresholdUnits = 0.2f;

protected:
    void OnUpdate() override;

private:
    Vector2 start_;
    std::size_t startCount_ = 0;
};

}  // namespace host
