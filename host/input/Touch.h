#pragma once
// Touch: one finger on the screen during the current frame. Positions are in pixels, origin bottom-left,
// y up.

#include "host/input/TouchPhase.h"
#include "host/math/Vector2.h"

namespace host {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace host
