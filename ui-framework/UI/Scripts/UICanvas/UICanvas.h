#pragma once
// UICanvas: sits on each UI canvas of a scene. The registered canvases share one reference resolution and
// one UI camera, fit their safe-area child to the screen's safe area, and the first of them watches the
// screen once per frame:
//   on a phone (Android, iPhone): an orientation change, then a safe-area change, in the same frame;
//   elsewhere: a resolution change (more than 1 px in width or height).
// A canvas registers in Awake only while a UIManager is registered, so build the UI root's manager before
// the canvases below it. The registry and the last-seen screen values live for the whole process.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace host

namespace tarn::ui {

class UICanvas : public host::Behaviour {
public:
    // Raised after the first canvas saw the orientation or the resolution change.
    static inline host::Event<> onOrientationChange;
    static inline host::Event<> onResolutionChange;

    // Gives every registered canvas without a camera this one, when it is not the camera already wanted.
    static void SetAllCanvasCamera(host::Camera* camera);
    // Gives every registered scaler this reference resolution, when it differs from the wanted one.
    static void SetAllReferenceResolutions(host::Vector2 resolution);
    // The size delta of the first registered canvas's rect transform.
    static host::Vector2 CanvasSize();
    // The size delta of the first safe-area child among the registered canvases; CanvasSize without one.
    static host::Vector2 SafeAreaSize();
    static host::Vector2 GetReferenceResolution();
    // As the last orientation or resolution change found it; false before any.
    static bool _isLandscape();

    // Forgets every registered canvas, the last-seen screen values and the handlers of both events.
    static void ResetProcessState();

    // Scene data: the child stretched over the safe area; may be none.
    void SetSafeAreaTransform(host::RectTransform* child);
    host::RectTransform* safeAreaTransform() const { return safeAreaTransform_.Get(); }

    void UpdateReferenceResolution();
    // Gives the canvas the wanted camera when it has none; a canvas that has a camera keeps it.
    void UpdateCanvasCamera();
    // Anchors the safe-area child to the screen's safe area (no vertical inset in landscape); leaves it
    // alone while the canvas covers no pixels.
    void ApplySafeArea();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The registered canvases that are still alive, in registration order.
    static std::vector<UICanvas*> Registered();
    void Poll();

    host::Ref<host::Canvas> canvas_;
    host::Ref<host::CanvasScaler> scaler_;
    host::Ref<host::RectTransform> rectTransform_;
    host::Ref<host::RectTransform> safeAreaTransform_;
    bool registered_ = false;
};

}  // namespace tarn::ui
