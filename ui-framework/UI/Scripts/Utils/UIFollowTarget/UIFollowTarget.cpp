/*
 * Places a UI element over a world object, in the way its canvas's render mode asks for. Start
 * finds a canvas if none was set; LateUpdate and both target setters then go through Follow.
 * Follow compares the target and camera with the values of the last placement, returns when they
 * match, and otherwise stores the new ones and moves the element.
 */
#include "ui-framework/UI/Scripts/Utils/UIFollowTarget/UIFollowTarget.h"

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/RectTransform.h"

namespace tarn::ui {
namespace {

// Compared with squared distances, so a move of less than 0.00001 units counts as standing still.
constexpr float kStill = 1e-10f;

}  // namespace

host::Canvas::RenderMode UIFollowTarget::CanvasRenderMode() const {
    const host::Canvas* c = canvas.Get();
    return c ? c->renderMode() : host::Canvas::RenderMode::WorldSpace;
}

void UIFollowTarget::SetFollowTarget(host::Ref<host::Transform> newTarget) {
    target = newTarget;
    Follow();
}

void UIFollowTarget::ForgetTarget() {
    target.Reset();
    // With the target empty, Follow returns before it moves anything, so the element stays where
    // it was last placed.
    Follow();
}

host::Vector3 UIFollowTarget::GetScreenPosition(const host::Transform* element, const host::Canvas& canvas,
                                                const host::Camera& camera, const host::Vector3& worldPoint) {
    (void)element;
    const int width = host::Screen::width();
    const int height = host::Screen::height();
    if (width <= 0 || height <= 0) return host::Vector3::zero();
    const host::RectTransform* rect = canvas.rectTransform();
    // A canvas without a rect transform counts as size zero, which makes the result (0, 0, 0).
    const host::Vector2 size = rect ? rect->sizeDelta() : host::Vector2();
    const host::Vector3 screen = camera.WorldToScreenPoint(worldPoint);
    // Scales pixels to canvas units, then subtracts half the size because the origin is the
    // canvas's centre. On a canvas 1000 wide and a screen 2000 wide, pixel x 1500 becomes 750 -
    // 500 = 250.
    return {size.x * screen.x / static_cast<float>(width) - size.x * 0.5f,
            size.y * screen.y / static_cast<float>(height) - size.y * 0.5f, 0.0f};
}

void UIFollowTarget::Start() {
    if (!canvas) canvas = GetComponentInParent<host::Canvas>();
}

void UIFollowTarget::LateUpdate() {
    Follow();
}

void UIFollowTarget::Follow() {
    const host::Camera* camera = host::Camera::main();
    host::Transform* followed = target.Get();
    const host::Canvas* c = canvas.Get();
    if (!followed || !c || !camera) return;
    // The screen's size divides below; a window of no size has nothing to place over.
    if (host::Screen::width() <= 0 || host::Screen::height() <= 0) return;

    const host::Vector3 targetPos = followed->position();
    const host::Vector3 cameraPos = camera->transform()->position();
    const float cameraSize = camera->orthographicSize();
    // The target itself is compared too, so a new target at the old one's position still counts as
    // a change. oldTarget starts empty, so the first call that gets this far places the element.
    if (oldTarget == target && (targetPos - oldTargetPos).sqrMagnitude() < kStill &&
        cameraSize == oldCameraSize && (cameraPos - oldCameraPos).sqrMagnitude() < kStill)
        return;
    oldTarget = target;
    oldTargetPos = targetPos;
    oldCameraSize = cameraSize;
    oldCameraPos = cameraPos;

    // Added before the projection, so in the two screen modes the offset's length on screen
    // changes with the camera's zoom.
    const host::Vector3 point = targetPos + offset;
    switch (c->renderMode()) {
        case host::Canvas::RenderMode::ScreenSpaceOverlay:
            transform()->SetPosition(camera->WorldToScreenPoint(point));
            break;
        case host::Canvas::RenderMode::ScreenSpaceCamera: {
            const host::Vector3 local = GetScreenPosition(transform(), *c, *camera, point);
            // The depth is set to zero to keep the element in the plane of its parent.
            transform()->SetLocalPosition({local.x, local.y, 0.0f});
            break;
        }
        case host::Canvas::RenderMode::WorldSpace:
            transform()->SetPosition(point);
            break;
    }
}

}  // namespace tarn::ui
