#pragma once
// TouchPhase: where a touch is in its life during the current frame.

namespace host {

enum class TouchPhase {
    Began,       // the finger touched the screen this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame
    Canceled,    // the system took it away (too many touches, focus lost)
};

}  // namespace host
