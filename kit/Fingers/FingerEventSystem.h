#pragma once
// FingerEventSystem: the touch hub of a scene. When it starts it makes the recognisers its flags ask for,
// registers them with the process's gesture set, and from then on republishes every state update of
// each (whatever the state) through its callback: onTap for the tap recogniser, and so on. Listeners
// read the state, focus and deltas from the recogniser they are given.
//
//   hub->onPan.Subscribe(this, [this](host::GestureRecognizer& g) { ... });
//
// The flags come from the scene data and are read once, at start. With both tap and doubleTap on, the
// single tap waits until the double tap has failed; a listener that does not want that wait clears the
// tap recogniser's requirement (ClearRequiredGestureRecognizersToFail). The hub takes its recognisers out
// of the gesture set when it is destroyed.

#include <memory>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/input/GestureRecognizer.h"
#include "host/input/LongPressGestureRecognizer.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/RotateGestureRecognizer.h"
#include "host/input/ScaleGestureRecognizer.h"
#include "host/input/SwipeGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

class FingerEventSystem : public host::Behaviour {
public:
    using GestureCallback = host::Event<host::GestureRecognizer&>;

    // Pan movement, in inches, before a drag counts as a pan.
    static constexpr float kPanThresholdInches = 0.05f;

    // Which recognisers to make (scene data; read at start).
    bool tap = true;
    bool doubleTap = false;
    bool pan = true;
    bool scale = true;
    bool longPress = false;
    bool swipe = false;
    bool rotate = false;
    // Handed to the gesture set at start.
    bool showTouch = false;

    GestureCallback onTap;
    GestureCallback onDoubleTap;
    GestureCallback onPan;
    GestureCallback onScale;
    GestureCallback onLongPress;
    GestureCallback onSwipe;
    GestureCallback onRotate;

    // The recognisers made at start; none for a kind that is off.
    const std::shared_ptr<host::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }
    const std::shared_ptr<host::TapGestureRecognizer>& doubleTapGesture() const { return doubleTapGesture_; }
    const std::shared_ptr<host::PanGestureRecognizer>& panGesture() const { return panGesture_; }
    const std::shared_ptr<host::ScaleGestureRecognizer>& scaleGesture() const { return scaleGesture_; }
    const std::shared_ptr<host::LongPressGestureRecognizer>& longPressGesture() const {
        return longPressGesture_;
    }
    const std::shared_ptr<host::SwipeGestureRecognizer>& swipeGesture() const { return swipeGesture_; }
    const std::shared_ptr<host::RotateGestureRecognizer>& rotateGesture() const { return rotateGesture_; }

    // The point of the world plane z = 0 under a screen point (pixels, y up), through the main camera.
    // A ray along the plane has no such point: its origin, put on z 0, stands in. Without a main camera,
    // the world origin.
    static host::Vector3 GetWorldPos(host::Vector2 screenPoint);
    // Whether a UI element (object layer 5) is under the current pointer: the first touch, else the mouse.
    static bool IsPointerOverUIObject();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Makes the recogniser, forwards its updates to the callback and registers it with the gesture set.
    template <class G>
    std::shared_ptr<G> Make(GestureCallback& callback);
    void RemoveGestures();

    std::shared_ptr<host::TapGestureRecognizer> tapGesture_;
    std::shared_ptr<host::TapGestureRecognizer> doubleTapGesture_;
    std::shared_ptr<host::PanGestureRecognizer> panGesture_;
    std::shared_ptr<host::ScaleGestureRecognizer> scaleGesture_;
    std::shared_ptr<host::LongPressGestureRecognizer> longPressGesture_;
    std::shared_ptr<host::SwipeGestureRecognizer> swipeGesture_;
    std::shared_ptr<host::RotateGestureRecognizer> rotateGesture_;
};

}  // namespace velmo
