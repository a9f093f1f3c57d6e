#pragma once
// FingerEventRaycaster2D: turns the hub's taps, double taps, long presses and pans into events of the
// FingerEventObjectTrigger under the finger.
//   tap, double tap  at the end of the gesture, on the trigger under its focus;
//   long press       at its beginning on the trigger under the finger, which is remembered, and again at
//                    its end only when it ends over that same trigger;
//   pan              every update from beginning to end on the drag selection: the trigger under the
//                    finger where the pan began (none when it began on nothing), unless someone replaced
//                    it meanwhile with SetDragSelection (the home editor hands a drag to a new object).
// Only the hub's gestures whose flags are on when the raycaster starts are followed. Without a hub it
// does nothing.
//
// Raycast picks the trigger; the room scene's and the home editor's pickers override it.

#include <cstdint>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Fingers/FingerEventSystem.h"

namespace velmo {

class FingerEventRaycaster2D : public host::Behaviour {
public:
    // Object layers never picked (scene data).
    std::uint32_t IgnoreLayerMask = 0;

    // Scene data.
    void SetFingerSystem(FingerEventSystem* hub) { fingerSystem_ = hub; }
    FingerEventSystem* fingerSystem() const { return fingerSystem_.Get(); }

    // The trigger receiving the current pan, if any.
    FingerEventObjectTrigger* dragSelection() const { return dragSelection_.Get(); }
    void SetDragSelection(FingerEventObjectTrigger* trigger) { dragSelection_ = trigger; }
    // The trigger on which the last long press began (kept until the next one begins on a trigger).
    FingerEventObjectTrigger* longPressSelection() const { return longPressSelection_.Get(); }

    // The trigger that should receive a gesture at a screen point (pixels, y up), or nullptr. The base
    // takes the colliders under the main camera's world point on the layers not ignored, keeps those whose
    // object has a trigger, and picks the first of them unless a later one is on a higher layer. The
    // answer is good for the current frame.
    virtual FingerEventObjectTrigger* Raycast(float screenX, float screenY);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTap(host::GestureRecognizer& gesture);
    void OnDoubleTap(host::GestureRecognizer& gesture);
    void OnLongPress(host::GestureRecognizer& gesture);
    void OnPan(host::GestureRecognizer& gesture);

    host::Ref<FingerEventSystem> fingerSystem_;
    host::Ref<FingerEventObjectTrigger> dragSelection_;
    host::Ref<FingerEventObjectTrigger> longPressSelection_;
};

}  // namespace velmo
