#pragma once
// UIFollowTarget: keeps a UI element over an object of the game world. Each frame it places the element
// at the target's position plus an offset, seen through the main camera, in the way the element's canvas
// needs. While neither the target nor the camera moved or zoomed it does nothing.
//
// Without a target, a canvas (taken from the parents at start when unset) or a main camera, or on a
// screen of no size, the element stays where it is.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/ui/Canvas.h"

namespace host {
class Camera;
class Transform;
}  // namespace host

namespace tarn::ui {

class UIFollowTarget : public host::Behaviour {
public:
    host::Ref<host::Transform> target;
    host::Ref<host::Canvas> canvas;
    // World-space offset from the target's position.
    host::Vector3 offset;

    // The canvas's render mode; world space without a canvas.
    host::Canvas::RenderMode CanvasRenderMode() const;

    // Follow another object (or none), placing the element at once.
    void SetFollowTarget(host::Ref<host::Transform> newTarget);
    void ForgetTarget();

    // The world point in the canvas's own units, from its centre, for an element whose parent is the
    // canvas; (0, 0, 0) on a screen of no size. The element is not used.
    static host::Vector3 GetScreenPosition(const host::Transform* element, const host::Canvas& canvas,
                                           const host::Camera& camera, const host::Vector3& worldPoint);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Follow();

    host::Vector3 oldTargetPos{-10000.0f, 0.0f, 0.0f};
    float oldCameraSize = 0.0f;
    host::Vector3 oldCameraPos;
    host::Ref<host::Transform> oldTarget;
};

}  // namespace tarn::ui
