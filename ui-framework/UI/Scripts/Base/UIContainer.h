#pragma once
// UIContainer: a plain record a popup holds for one of its sub-trees (the content, the dimming overlay).
// It switches the sub-tree on and off and keeps start values of its own for the popup's animations.
// Without RectTransform every operation does nothing.

#include "host/core/Ref.h"
#include "host/math/Vector3.h"

namespace host {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
}  // namespace host

namespace tarn::ui {

class UIContainer {
public:
    static constexpr bool DEFAULT_DISABLE_CANVAS = true;
    static constexpr bool DEFAULT_DISABLE_OBJECT = true;
    static constexpr bool DEFAULT_DISABLE_GRAPHIC_RAYCASTER = true;
    static constexpr bool DEFAULT_ENABLED = true;

    UIContainer() = default;
    UIContainer(const UIContainer&) = default;
    UIContainer& operator=(const UIContainer&) = default;
    virtual ~UIContainer() = default;

    host::Ref<host::Canvas> Canvas;
    host::Ref<host::CanvasGroup> CanvasGroup;
    // Disable switches the canvas off (and then, per DisableGraphicRaycaster, the raycaster).
    bool DisableCanvas = DEFAULT_DISABLE_CANVAS;
    // Disable deactivates the sub-tree's object.
    bool DisableObject = DEFAULT_DISABLE_OBJECT;
    // Disable switches the raycaster off, only together with DisableCanvas.
    bool DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    // Enable does anything only when set.
    bool Enabled = DEFAULT_ENABLED;
    host::Ref<host::GraphicRaycaster> GraphicRaycaster;
    // The root of the sub-tree.
    host::Ref<host::RectTransform> RectTransform;
    float StartAlpha = 1.0f;
    host::Vector3 StartPosition{0, 0, 0};
    host::Vector3 StartRotation{0, 0, 0};
    host::Vector3 StartScale{1, 1, 1};

    // Switches the sub-tree off as the Disable flags say; Enabled is not consulted.
    virtual void Disable();
    // Only when Enabled: activates the object and switches the canvas and the raycaster on.
    virtual void Enable();
    // Takes the canvas, raycaster and canvas group from the root object; then, when Enabled, takes the
    // start values and switches the canvas and raycaster off, else Disable.
    virtual void Init();
    virtual void ResetAlpha();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    // The group interactable again, then position, rotation, scale and alpha.
    virtual void ResetToStartValues();
    // The alpha of the canvas group on RectTransform (not the CanvasGroup field), or 1 without one.
    virtual void UpdateStartAlpha();
    virtual void UpdateStartPosition();
    virtual void UpdateStartRotation();
    virtual void UpdateStartScale();
    virtual void UpdateStartValues();

    // Stretches the root over its parent.
    void FullScreen(bool resetScaleToOne);
    // The four switches back to their defaults.
    void Reset();

private:
    host::CanvasGroup* GroupOnRoot() const;
};

}  // namespace tarn::ui
