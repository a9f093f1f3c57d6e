#pragma once
// Canvas: the root of a piece of UI. A root canvas in screen space covers the whole screen: its rect is
// the screen size divided by the scale factor and its world units are pixels (origin at the lower left,
// y up), so a screen point is a world point of the canvas. A nested canvas belongs to its root's screen;
// with overrideSorting it sorts by its own sorting order.
//
// Canvases draw and take hits by sorting order (higher in front), then by the order they were enabled
// (later in front), then by hierarchy order inside (later in front). A disabled canvas hides its subtree.
// The object needs a RectTransform (DefaultControls::CreateCanvas makes one).

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Rect.h"

namespace host {

class Camera;
class RectTransform;

class Canvas : public Behaviour {
public:
    enum class RenderMode {
        ScreenSpaceOverlay,  // drawn over everything
        ScreenSpaceCamera,   // laid out like an overlay; drawn by its camera
        WorldSpace,          // a rect in the world
    };

    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The effective order: the root's, or the own one when overriding (or at the root).
    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The camera that draws a screen-camera canvas; none draws it as an overlay.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // Set by the canvas scaler on a root canvas; nested canvases read their root's.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // The part of the screen the canvas covers, in pixels.
    Rect pixelRect() const;
    // The place of the root canvas among the enabled root canvases (later drawn later).
    int renderOrder() const;
    RectTransform* rectTransform() const;

    // True when this canvas and every canvas above it is enabled on an active object.
    bool IsShown() const;

    // Applies scalers, fits root canvases to the screen and runs pending layouts, now.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasUpdateRegistry;
    // Covers the screen (root screen-space canvases only).
    void FitToScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int renderOrder_ = 0;
};

}  // namespace host
