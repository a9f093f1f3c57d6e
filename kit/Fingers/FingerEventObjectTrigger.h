#pragma once
// FingerEventObjectTrigger: makes its object pickable by finger. The raycaster of the scene raises onTap,
// onDoubleTap, onPan and onLongPress on the trigger under the finger; the scene or template data binds
// the handlers. onScale, onSwipe and onRotate are there for such data but nothing raises them.

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/input/GestureRecognizer.h"

namespace velmo {

class FingerEventObjectTrigger : public host::Behaviour {
public:
    // Every event passes the recogniser whose update it routes.
    using FingerEventCallback = host::Event<host::GestureRecognizer&>;

    FingerEventCallback onTap;
    FingerEventCallback onDoubleTap;
    FingerEventCallback onPan;
    FingerEventCallback onScale;
    FingerEventCallback onLongPress;
    FingerEventCallback onSwipe;
    FingerEventCallback onRotate;
};

}  // namespace velmo
