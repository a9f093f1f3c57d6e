#pragma once
// PointerState: one pointer as the input layer (or a test) reports it for a frame.

#include "host/math/Vector2.h"

namespace host {

struct PointerState {
    // The mouse is kMousePointerId; touches use their finger ids (0 and up).
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    // Screen pixels, y up from the lower left.
    Vector2 position;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 scrollDelta;
    // A mouse stays after its release and keeps hovering; a touch ends with its release.
    bool hovers = false;
};

}  // namespace host
