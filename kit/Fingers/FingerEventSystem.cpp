/*
 * Creates gesture recognisers from the hub's flags and ties each to one hub event through Make,
 * which also registers it with the shared gesture set. Because the set knows the recogniser too,
 * RemoveGestures takes it out there as well as dropping the hub's own pointer. Two static helpers
 * need no hub: one maps a screen point to the world plane, the other looks for UI under the
 * pointer.
 */
#include "kit/Fingers/FingerEventSystem.h"

#include <cmath>

#include "host/core/GameObject.h"
#include "host/core/LayerMask.h"
#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/ui/EventSystem.h"

namespace velmo {

// The subscription captures callback by reference, so it has to be an event that lives as long as
// the hub, such as the hub's own members.
template <class G>
std::shared_ptr<G> FingerEventSystem::Make(GestureCallback& callback) {
    auto gesture = std::make_shared<G>();
    // Bound to the hub, so a hub that is gone forwards nothing.
    gesture->onStateUpdated.Subscribe(this, [&callback](host::GestureRecognizer& g) {
        if (!callback.Empty()) callback.Invoke(g);
    });
    host::GestureSet::Instance().AddGesture(gesture);
    return gesture;
}

void FingerEventSystem::Start() {
    // The set is shared, so this overwrites what an earlier hub asked for.
    host::GestureSet::Instance().SetShowTouches(showTouch);
    if (tap) tapGesture_ = Make<host::TapGestureRecognizer>(onTap);
    if (doubleTap) {
        doubleTapGesture_ = Make<host::TapGestureRecognizer>(onDoubleTap);
        doubleTapGesture_->numberOfTapsRequired = 2;
        // Needs both recognisers to exist, which is why the single tap is made before the double
        // tap.
        if (tapGesture_) tapGesture_->RequireGestureRecognizerToFail(doubleTapGesture_);
    }
    if (pan) {
        panGesture_ = Make<host::PanGestureRecognizer>(onPan);
        // 0.05 inches is about 13 pixels at 258 dots per inch.
        panGesture_->thresholdUnits = kPanThresholdInches;
    }
    if (scale) scaleGesture_ = Make<host::ScaleGestureRecognizer>(onScale);
    if (longPress) longPressGesture_ = Make<host::LongPressGestureRecognizer>(onLongPress);
    if (swipe) swipeGesture_ = Make<host::SwipeGestureRecognizer>(onSwipe);
    if (rotate) rotateGesture_ = Make<host::RotateGestureRecognizer>(onRotate);
}

void FingerEventSystem::OnDestroy() {
    RemoveGestures();
}

// The gesture set serves every scene of the process: the recognisers of a hub that is gone would pile up
// there and keep reading touches.
void FingerEventSystem::RemoveGestures() {
    auto& set = host::GestureSet::Instance();
    const auto remove = [&set](auto& gesture) {
        // A kind that was off holds null and is skipped; after the reset a second call finds
        // nothing to remove.
        if (gesture) set.RemoveGesture(gesture);
        gesture.reset();
    };
    remove(tapGesture_);
    remove(doubleTapGesture_);
    remove(panGesture_);
    remove(scaleGesture_);
    remove(longPressGesture_);
    remove(swipeGesture_);
    remove(rotateGesture_);
}

host::Vector3 FingerEventSystem::GetWorldPos(host::Vector2 screenPoint) {
    const host::Camera* camera = host::Camera::main();
    if (!camera) return host::Vector3::zero();
    const host::Ray ray = camera->ScreenPointToRay(host::Vector3(screenPoint.x, screenPoint.y, 0));
    if (std::fabs(ray.direction.z) < 1e-6f) return host::Vector3(ray.origin.x, ray.origin.y, 0);
    // Solves origin.z + d * direction.z = 0 for the distance d: an origin at z -10 with a
    // direction z of 0.5 gives d = 20. The test above keeps the divisor away from zero.
    return ray.GetPoint(-ray.origin.z / ray.direction.z);
}

bool FingerEventSystem::IsPointerOverUIObject() {
    const host::Vector3 pointer = host::Input::touchCount() > 0
                                      ? host::Vector3(host::Input::GetTouch(0).position)
                                      : host::Input::mousePosition();
    for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(host::Vector2(pointer))) {
        const host::GameObject* object = hit.gameObject.Get();
        // A hit on another layer does not end the search, since a UI element may follow it in the
        // list.
        if (object && object->layer() == host::LayerMask::UI) return true;
    }
    return false;
}

}  // namespace velmo
