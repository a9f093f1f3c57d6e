#pragma once
// PointerEventData: what the event system knows about one pointer (the mouse or a finger), handed to
// every handler. Positions are screen pixels, y up from the lower left.

#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/RaycastResult.h"

namespace host {

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // Seconds of real time at the last click, and the run of quick clicks it belongs to.
    float clickTime = 0.0f;
    int clickCount = 0;
    // Cleared when the press turns into a drag or is released elsewhere.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // A handler may mark the event as used.
    bool used = false;

    // The topmost hit now, and at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that got the enter; the handlers of the press and of the drag.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    // Objects that got an enter and no exit yet, innermost first.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

}  // namespace host
