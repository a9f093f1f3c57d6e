#pragma once
// OxPanZoom: pans and zooms one orthographic camera from the hub's pan and pinch gestures, keeps its view
// inside a ScreenBounding, and copies size and position to its sub-cameras. The world follows the finger;
// spreading the fingers zooms in (a smaller orthographic size). Speeds are scaled at start by the screen's
// dots per inch against a base of 258, so a finger covers the same world distance on every screen.
//
// Game code drives it too: the room scene fits the area around its rooms, sets ZoomMax from the area's
// size and flies to the room's centre; the tutorial and the home editor lock panning or zooming, turn the
// area off and on, zoom smoothly and fly to a decoration.
//
//   panZoom->SetZoomMax(panZoom->GetZoomFromBoudSize(area->roomSize));
//   panZoom->FlyTo({x, y, 0}, true, 0.5f, 0);
//
// After any constraint the camera stands at world z 0. A screen without a width or height (a minimised
// window) cannot be measured: while it lasts, the constraint and the fit are skipped with a log line.

#include <functional>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"
#include "host/math/Bounds.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/render/Camera.h"
#include "host/tween/Tween.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/ScreenBounding.h"

namespace velmo {

class OxPanZoom : public host::Behaviour {
public:
    // The screen density the set smoothing values are meant for.
    static constexpr float kDpiBase = 258.0f;
    // Pan smoothing, before the dpi scaling, when it is set automatically.
    static constexpr float kPanSmoothBase = 0.005f;

    // The area constraint applies only while this is on.
    bool EnableMoveArea = true;
    // Pan gestures are ignored while on.
    bool IsLockedPan = false;
    // Pinches are ignored while on.
    bool IsLockZoom = false;
    // After each pinch step, with the step.
    host::Event<float> OnZoomEvent;
    // After each pan step, with the world movement taken away from the camera.
    host::Event<host::Vector2> OnDragEvent;

    // ---- scene data (read at start unless said otherwise) ----
    void SetFingerSystem(FingerEventSystem* hub) { fingerSystem_ = hub; }
    // None: the main camera at start.
    void SetCamera(host::Camera* camera) { cam_ = camera; }
    host::Camera* camera() const { return cam_.Get(); }
    void SetSubCameras(std::vector<host::Ref<host::Camera>> cameras) { lstSubCam_ = std::move(cameras); }
    // Read at every constraint.
    void SetMoveArea(ScreenBounding* area) { moveArea_ = area; }
    ScreenBounding* moveArea() const { return moveArea_.Get(); }
    // World units per pixel of finger movement (after start: as scaled by dpi and by the zoom).
    float panSmooth() const { return panSmooth_; }
    void SetPanSmooth(float value) { panSmooth_ = value; }
    // Orthographic size per unit of pinch scale change (after start: as scaled by dpi).
    float zoomSmooth() const { return zoomSmooth_; }
    void SetZoomSmooth(float value) { zoomSmooth_ = value; }
    // At start, ZoomMax from the move area's size.
    void SetAutoFixZoomMax(bool on) { autoFixZoomMax_ = on; }
    // At start, zoom out to ZoomMax.
    void SetAutoSetZoomMax(bool on) { autoSetZoomMax_ = on; }
    // At start, pan smoothing becomes the base value scaled by dpi, in place of the set one.
    void SetAutoSetPanSmooth(bool on) { autoSetPanSmooth_ = on; }
    // Pan smoothing follows the orthographic size, in proportion to the size at start.
    void SetAutoSetPanFollowZoom(bool on) { autoSetPanFollowZoom_ = on; }

    // The camera's orthographic size. Setting it also sets the sub-cameras and the pan smoothing; it
    // ignores the limits and the lock.
    // 0 without a camera.
    float Zoom() const;
    void SetZoom(float size);
    // The largest and smallest orthographic size a pinch reaches.
    float ZoomMax() const { return zoomOutMax_; }
    void SetZoomMax(float size) { zoomOutMax_ = size; }
    float ZoomMin() const { return zoomOutMin_; }
    void SetZoomMin(float size) { zoomOutMin_ = size; }

    // The orthographic size that shows the whole of a width and height in world units. On a screen without
    // a size, ZoomMax as it is.
    float GetZoomFromBoudSize(host::Vector2 boundSize);
    // The camera's view: centred on its local position, aspect x 2 x size x viewport width wide and
    // 2 x size x viewport height high, the aspect being the screen's (0 on a screen without a height).
    static host::Bounds GetOrthographicCameraBounds(const host::Camera& camera);

    // Tweens the zoom linearly from `from` to `to` over `seconds`, then calls `done` (if given). Limits,
    // lock and area do not apply.
    void ZoomSmooth(float from, float to, float seconds, std::function<void()> done = {});
    // Moves the camera to the target, inside the area; nothing when offset > 0 and the camera is already
    // closer than offset. Smooth: a move tween over `seconds`, constrained after every update (a second
    // smooth fly does not stop the first); else at once.
    void FlyTo(host::Vector3 target, bool smooth, float seconds, float offset);

    // Shows a turn of the room that has already happened: the view starts `side` (-1 left, +1 right) a
    // fifth of its width to that side and a tenth wider, and eases out to where the camera now stands and
    // its size, over `seconds` of real time. Nothing the room's logic reads moves; a pan, a pinch or the
    // next turn ends it at once where it was going.
    void PlayTurn(float side, float seconds = kTurnSeconds);
    // How long a turn is shown: no longer than the room's own wait after turning.
    static constexpr float kTurnSeconds = 0.2f;
    bool IsTurning() const { return turn_.IsActive(); }
    // Ends a turn being shown, with the camera where it was going.
    void FinishTurn();

protected:
    void Start() override;
    void OnDestroy() override;
    // The screen's dots per inch.
    virtual float ScreenDpi() const;

private:
    void OnScale(host::GestureRecognizer& gesture);
    void OnPan(host::GestureRecognizer& gesture);
    void ZoomBy(float step);
    void ConstrainToMoveArea();
    void UpdateSubCameras();
    void FollowZoomWithPan();
    // False, with one log line each time it turns false, while the screen has no width or height.
    bool ScreenHasSize();

    host::Ref<FingerEventSystem> fingerSystem_;
    host::Ref<host::Camera> cam_;
    std::vector<host::Ref<host::Camera>> lstSubCam_;
    host::Ref<ScreenBounding> moveArea_;
    float panSmooth_ = 0.015f;
    float zoomSmooth_ = 3.0f;
    float zoomOutMin_ = 2.0f;
    float zoomOutMax_ = 4.0f;
    bool autoFixZoomMax_ = true;
    bool autoSetZoomMax_ = false;
    bool autoSetPanSmooth_ = false;
    bool autoSetPanFollowZoom_ = true;

    float startPanSmooth_ = 0;
    float startZoom_ = 0;
    bool started_ = false;
    host::Tween turn_;
    bool screenSizeWarned_ = false;
    bool startZoomWarned_ = false;
};

}  // namespace velmo
