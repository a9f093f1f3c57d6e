/*
 * Turns pan and pinch updates into camera steps: a step is scaled by a smoothing factor, dropped
 * when tiny, applied to the main camera, constrained to the move area, copied to the sub-cameras
 * and then announced by an event. Size changes go through SetZoom, which also rescales the pan
 * smoothing. Tweens drive the same camera for smooth zooms, flights and turns. A turn writes
 * position and size from values captured when it began, so pans, pinches and flights finish it
 * before they touch the camera.
 */
#include "kit/Fingers/OxPanZoom.h"

#include <algorithm>

#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "host/input/ScaleGestureRecognizer.h"
#include "host/render/Screen.h"
#include "host/tween/Ease.h"
#include "host/tween/Tweens.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// Smaller steps than this, in world units or orthographic size, are finger jitter.
constexpr float kMinStep = 0.01f;

bool IsNegligible(float step) {
    return tarn::utils::OxUtils::IsEqualFloat(step, 0.0f, kMinStep);
}

// Keeps a coordinate between lo and hi. When the view is wider than the area (lo is not below hi), the
// coordinate may sit anywhere between the two, which keeps the whole area in view.
float ClampAxis(float value, float lo, float hi) {
    // With an area from -5 to 5 and a half view of 3, lo is -2 and hi is 2, so 3 becomes 2. With a
    // half view of 8, lo is 3 and hi is -3, so 4 becomes 3.
    if (lo < hi) {
        if (value < lo) return lo;
        if (value > hi) return hi;
    } else {
        if (value < hi) return hi;
        if (value > lo) return lo;
    }
    return value;
}

}  // namespace

void OxPanZoom::Start() {
    if (!camera()) cam_ = host::Camera::main();
    // A screen of 516 dots per inch gives 2, which turns a set pan smoothing of 0.015 into 0.03,
    // or the automatic one into 0.01.
    const float dpiScale = ScreenDpi() / kDpiBase;
    panSmooth_ = autoSetPanSmooth_ ? dpiScale * kPanSmoothBase : panSmooth_ * dpiScale;
    zoomSmooth_ *= dpiScale;
    // Has to come before the zoom to zoomOutMax_ below, which uses the fitted value.
    if (autoFixZoomMax_ && moveArea()) zoomOutMax_ = GetZoomFromBoudSize(moveArea()->roomSize);
    if (autoSetPanFollowZoom_) {
        // Taken after the dpi scaling but before the automatic zoom out, so the proportion refers
        // to the size the camera came with: starting at 4 and zooming out to 6 makes panning 1.5
        // times as fast.
        startPanSmooth_ = panSmooth_;
        startZoom_ = Zoom();
    }
    started_ = true;
    if (autoSetZoomMax_) SetZoom(zoomOutMax_);
    if (FingerEventSystem* hub = fingerSystem_.Get()) {
        // Bound to this component: one that is gone is skipped by the hub.
        hub->onPan.Subscribe(this, [this](host::GestureRecognizer& g) { OnPan(g); });
        hub->onScale.Subscribe(this, [this](host::GestureRecognizer& g) { OnScale(g); });
    }
}

void OxPanZoom::OnDestroy() {
    if (FingerEventSystem* hub = fingerSystem_.Get()) {
        hub->onPan.UnsubscribeOwner(this);
        hub->onScale.UnsubscribeOwner(this);
    }
}

float OxPanZoom::ScreenDpi() const {
    return host::Screen::dpi();
}

float OxPanZoom::Zoom() const {
    const host::Camera* cam = camera();
    return cam ? cam->orthographicSize() : 0.0f;
}

// Does not constrain the position. A caller that needs the larger view kept inside the area calls
// ConstrainToMoveArea afterwards, as ZoomBy does.
void OxPanZoom::SetZoom(float size) {
    host::Camera* cam = camera();
    if (!cam) return;
    cam->SetOrthographicSize(size);
    UpdateSubCameras();
    FollowZoomWithPan();
}

void OxPanZoom::FollowZoomWithPan() {
    if (!autoSetPanFollowZoom_) return;
    if (startZoom_ == 0.0f) {
        // A camera that started at size 0 gives no proportion to follow (nor one that has not started).
        if (started_ && !startZoomWarned_)
            host::Debug::LogWarning(
                "OxPanZoom: the camera started at orthographic size 0; pan speed stays as it is");
        startZoomWarned_ = true;
        return;
    }
    // Computed from the start values, not from the current smoothing, so repeated zooms do not
    // compound: 0.015 at size 4 becomes 0.0075 at size 2. It also replaces a value given to
    // SetPanSmooth after the start.
    panSmooth_ = startPanSmooth_ * (Zoom() / startZoom_);
}

bool OxPanZoom::ScreenHasSize() {
    if (host::Screen::width() > 0 && host::Screen::height() > 0) {
        screenSizeWarned_ = false;
        return true;
    }
    if (!screenSizeWarned_)
        host::Debug::LogWarning("OxPanZoom: the screen has no size; the camera is left as it is");
    screenSizeWarned_ = true;
    return false;
}

float OxPanZoom::GetZoomFromBoudSize(host::Vector2 boundSize) {
    if (!ScreenHasSize()) return zoomOutMax_;
    const float width = static_cast<float>(host::Screen::width());
    const float height = static_cast<float>(host::Screen::height());
    // An orthographic size is half the view's height, and the smaller candidate keeps the view
    // within the bounds on both axes. For bounds of 20 by 12 on a 1600 by 800 screen the
    // candidates are 6 and 5; size 5 shows 20 by 10.
    return std::min(boundSize.y * 0.5f, (boundSize.x * height / width) * 0.5f);
}

host::Bounds OxPanZoom::GetOrthographicCameraBounds(const host::Camera& camera) {
    const float height = static_cast<float>(host::Screen::height());
    const float aspect = height > 0 ? static_cast<float>(host::Screen::width()) / height : 0.0f;
    const float size = camera.orthographicSize();
    const host::Rect viewport = camera.rect();
    // Size 5 with a full viewport on a 1600 by 800 screen gives 20 by 10, hence extents of 10 and
    // 5.
    return host::Bounds(
        camera.transform()->localPosition(),
        host::Vector3(aspect * 2.0f * size * viewport.width, 2.0f * size * viewport.height, 0));
}

void OxPanZoom::OnScale(host::GestureRecognizer& gesture) {
    if (gesture.State() != host::GestureRecognizerState::Executing) return;
    const auto* pinch = dynamic_cast<const host::ScaleGestureRecognizer*>(&gesture);
    if (!pinch) return;
    // Runs before the lock is tested in ZoomBy, so even a locked pinch ends a turn.
    FinishTurn();
    // A multiplier of 1.1 with a smoothing of 3 gives a step of 0.3, which takes size 4 to 3.7; a
    // multiplier below 1 gives a negative step and zooms out.
    ZoomBy((pinch->ScaleMultiplier() - 1.0f) * zoomSmooth_);
}

void OxPanZoom::ZoomBy(float step) {
    if (!camera() || IsNegligible(step) || IsLockZoom) return;
    float size = Zoom() - step;
    if (size < zoomOutMin_)
        size = zoomOutMin_;
    else if (size > zoomOutMax_)
        size = zoomOutMax_;
    SetZoom(size);
    // The constraint measures the view, so the new size must already be set. It may move the
    // camera after SetZoom has copied the old position, hence the second update of the
    // sub-cameras.
    ConstrainToMoveArea();
    UpdateSubCameras();
    // Passes the step as asked for, even when a limit cut it short.
    OnZoomEvent.Invoke(step);
}

void OxPanZoom::OnPan(host::GestureRecognizer& gesture) {
    if (IsLockedPan || gesture.State() != host::GestureRecognizerState::Executing) return;
    // Tested on every update, so a pan stops moving the camera while its pointer is over UI and
    // goes on once it has left.
    if (FingerEventSystem::IsPointerOverUIObject()) return;
    FinishTurn();
    host::Camera* cam = camera();
    if (!cam) return;
    const float dx = gesture.DeltaX() * panSmooth_;
    const float dy = gesture.DeltaY() * panSmooth_;
    // The step is dropped only when both axes are tiny; otherwise the small component is applied
    // along with the large one.
    if (IsNegligible(dx) && IsNegligible(dy)) return;
    host::Transform* t = cam->transform();
    const host::Vector3 p = t->position();
    // Subtracting moves the camera against the finger, so the world appears to go with it.
    t->SetPosition(host::Vector3(p.x - dx, p.y - dy, p.z));
    ConstrainToMoveArea();
    UpdateSubCameras();
    // Reports the step before the constraint, so the camera may have moved less.
    OnDragEvent.Invoke(host::Vector2(dx, dy));
}

void OxPanZoom::ConstrainToMoveArea() {
    const ScreenBounding* area = moveArea();
    host::Camera* cam = camera();
    // The screen is measured last, so its warning appears only when there is something to
    // constrain. Any early return leaves the position untouched, z included.
    if (!area || !EnableMoveArea || !cam || !ScreenHasSize()) return;
    const host::Vector3 half = GetOrthographicCameraBounds(*cam).extents;
    // The corners in this component's frame: its rotation and scale undone, not its position.
    const host::Vector3 a = transform()->InverseTransformVector(area->Min());
    const host::Vector3 b = transform()->InverseTransformVector(area->Max());
    host::Transform* t = cam->transform();
    const host::Vector3 p = t->position();
    // Each corner is drawn in by half the view, because the clamped point is the view's centre and
    // its edges are what must stay inside.
    t->SetPosition(host::Vector3(ClampAxis(p.x, a.x + half.x, b.x - half.x),
                                 ClampAxis(p.y, a.y + half.y, b.y - half.y), 0));
}

void OxPanZoom::UpdateSubCameras() {
    const host::Camera* cam = camera();
    if (!cam) return;
    for (const host::Ref<host::Camera>& ref : lstSubCam_) {
        host::Camera* sub = ref.Get();
        if (!sub) continue;
        sub->SetOrthographicSize(cam->orthographicSize());
        sub->transform()->SetPosition(cam->transform()->position());
    }
}

void OxPanZoom::ZoomSmooth(float from, float to, float seconds, std::function<void()> done) {
    const host::Ref<OxPanZoom> self(this);
    // The getter returns the given start, not the camera's current size, so the zoom jumps to
    // `from` if the two differ.
    host::Tweens::To([from] { return from; },
                     [self](float size) {
                         if (OxPanZoom* panZoom = self.Get()) panZoom->SetZoom(size);
                     },
                     to, seconds)
        .SetEase(host::Ease::Linear)
        .SetTarget(this)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void OxPanZoom::FinishTurn() {
    if (turn_.IsActive()) turn_.Kill(true);
}

void OxPanZoom::PlayTurn(float side, float seconds) {
    // Must come before the position and size are read, or a turn still running would pass on its
    // halfway values as the new end.
    FinishTurn();
    host::Camera* cam = camera();
    if (!cam || seconds <= 0) return;
    host::Transform* t = cam->transform();
    const host::Vector3 end = t->position();
    const float size = Zoom();
    const float width = GetOrthographicCameraBounds(*cam).extents.x * 2;
    // With a view 20 wide and side 1 the start lies 4 units to the right of the end.
    const host::Vector3 start(end.x + side * width * 0.2f, end.y, end.z);
    const host::Ref<OxPanZoom> self(this);
    const host::Ref<host::Transform> moved(t);
    const auto place = [self, moved, start, end, size](float k) {
        OxPanZoom* panZoom = self.Get();
        if (!panZoom || !moved) return;
        // The position is set before the zoom because SetZoom copies both to the sub-cameras. At
        // size 5 the view goes from 5.5 at k = 0 to 5 at k = 1. The move area is not applied on
        // the way.
        moved->SetPosition(start + (end - start) * k);
        panZoom->SetZoom(size * (1.1f - 0.1f * k));
    };
    // Places the camera at the start at once, so the final view does not show before the tween's
    // first update.
    place(0);
    turn_ = host::Tweens::To([] { return 0.0f; }, place, 1.0f, seconds)
                .SetEase(host::Ease::OutQuad)
                .SetUpdate(true)
                .SetTarget(this);
}

void OxPanZoom::FlyTo(host::Vector3 target, bool smooth, float seconds, float offset) {
    FinishTurn();
    host::Camera* cam = camera();
    if (!cam) return;
    host::Transform* t = cam->transform();
    // Compares the local position in all three axes, so a difference in z counts towards the
    // distance too.
    if (offset > 0 && host::Vector3::Distance(t->localPosition(), target) < offset) return;
    if (smooth) {
        const host::Ref<OxPanZoom> self(this);
        host::Tweens::Move(t, target, seconds).OnUpdate([self] {
            if (OxPanZoom* panZoom = self.Get()) {
                // The tween writes the unconstrained position on each update, so it is corrected
                // every time, and only then copied to the sub-cameras.
                panZoom->ConstrainToMoveArea();
                panZoom->UpdateSubCameras();
            }
        });
        return;
    }
    t->SetPosition(target);
    ConstrainToMoveArea();
    UpdateSubCameras();
}

}  // namespace velmo
