/*
 * Subscribes to the hub at start and passes its gesture updates on to triggers that Raycast finds
 * at the gesture's focus. Taps and double taps keep nothing between updates. Long presses and pans
 * store the trigger found at their beginning in longPressSelection_ and dragSelection_, and their
 * later updates are judged against it. Raycast is virtual, so an override changes the choice for
 * all four gestures at once.
 */
#include "kit/Fingers/FingerEventRaycaster2D.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/render/Camera.h"

namespace velmo {

using State = host::GestureRecognizerState;

// Tests the hub's flags, not its recognisers, so it does not matter whether the hub has started
// yet.
void FingerEventRaycaster2D::Start() {
    FingerEventSystem* hub = fingerSystem();
    if (!hub) return;
    // Bound to the raycaster: one that is gone is skipped by the hub's callbacks.
    using Handler = void (FingerEventRaycaster2D::*)(host::GestureRecognizer&);
    const auto follow = [this](FingerEventSystem::GestureCallback& callback, Handler handler) {
        callback.Subscribe(this, [this, handler](host::GestureRecognizer& g) { (this->*handler)(g); });
    };
    if (hub->tap) follow(hub->onTap, &FingerEventRaycaster2D::OnTap);
    if (hub->doubleTap) follow(hub->onDoubleTap, &FingerEventRaycaster2D::OnDoubleTap);
    if (hub->pan) follow(hub->onPan, &FingerEventRaycaster2D::OnPan);
    if (hub->longPress) follow(hub->onLongPress, &FingerEventRaycaster2D::OnLongPress);
}

void FingerEventRaycaster2D::OnDestroy() {
    FingerEventSystem* hub = fingerSystem();
    if (!hub) return;
    hub->onTap.UnsubscribeOwner(this);
    hub->onDoubleTap.UnsubscribeOwner(this);
    hub->onPan.UnsubscribeOwner(this);
    hub->onLongPress.UnsubscribeOwner(this);
}

FingerEventObjectTrigger* FingerEventRaycaster2D::Raycast(float screenX, float screenY) {
    const host::Camera* camera = host::Camera::main();
    if (!camera) return nullptr;
    const host::Vector3 world = camera->ScreenToWorldPoint(host::Vector3(screenX, screenY, 0));
    FingerEventObjectTrigger* picked = nullptr;
    int pickedLayer = 0;
    for (host::Collider2D* hit : host::Physics2D::OverlapPointAll(host::Vector2(world), ~IgnoreLayerMask)) {
        auto* trigger = hit->GetComponent<FingerEventObjectTrigger>();
        if (!trigger) continue;
        const int layer = hit->gameObject()->layer();
        // The first trigger is taken whatever its layer: pickedLayer starts at 0, so the
        // comparison alone would reject one on layer 0. Being strict, it keeps the earlier of two
        // equals: hits on layers 3, 8 and 8 pick the second.
        if (!picked || layer > pickedLayer) {
            picked = trigger;
            pickedLayer = layer;
        }
    }
    return picked;
}

void FingerEventRaycaster2D::OnTap(host::GestureRecognizer& gesture) {
    // The hub forwards every state, so without this test one tap could reach the trigger several
    // times.
    if (gesture.State() != State::Ended) return;
    if (FingerEventObjectTrigger* hit = Raycast(gesture.FocusX(), gesture.FocusY()))
        hit->onTap.Invoke(gesture);
}

void FingerEventRaycaster2D::OnDoubleTap(host::GestureRecognizer& gesture) {
    if (gesture.State() != State::Ended) return;
    if (FingerEventObjectTrigger* hit = Raycast(gesture.FocusX(), gesture.FocusY()))
        hit->onDoubleTap.Invoke(gesture);
}

void FingerEventRaycaster2D::OnLongPress(host::GestureRecognizer& gesture) {
    if (gesture.State() == State::Began) {
        FingerEventObjectTrigger* hit = Raycast(gesture.FocusX(), gesture.FocusY());
        if (!hit) return;
        // Stored before the event, so a handler that asks for longPressSelection already gets this
        // trigger.
        longPressSelection_ = hit;
        hit->onLongPress.Invoke(gesture);
    } else if (gesture.State() == State::Ended) {
        FingerEventObjectTrigger* hit = Raycast(gesture.FocusX(), gesture.FocusY());
        // The test of hit matters because an end over nothing would otherwise equal an empty
        // selection.
        if (hit && hit == longPressSelection()) hit->onLongPress.Invoke(gesture);
    }
}

void FingerEventRaycaster2D::OnPan(host::GestureRecognizer& gesture) {
    switch (gesture.State()) {
        case State::Began:
            // Stored before the event, so a handler of the beginning can already replace it with
            // SetDragSelection; later updates read the selection afresh.
            dragSelection_ = Raycast(gesture.FocusX(), gesture.FocusY());
            if (FingerEventObjectTrigger* drag = dragSelection()) drag->onPan.Invoke(gesture);
            break;
        case State::Executing:
            if (FingerEventObjectTrigger* drag = dragSelection()) drag->onPan.Invoke(gesture);
            break;
        case State::Ended:
            if (FingerEventObjectTrigger* drag = dragSelection()) drag->onPan.Invoke(gesture);
            // Cleared only after the event, so the handler of the end can still read
            // dragSelection.
            dragSelection_.Reset();
            break;
        default:
            break;
    }
}

}  // namespace velmo
