#pragma once
// Mask: clips the subtree to the rect of the graphic on the same object; points outside it take no hits
// on the object or below. showMaskGraphic false hides the mask's own graphic but keeps the clip.

#include "host/core/Behaviour.h"
#include "host/math/Rect.h"
#include "host/ui/UIInterfaces.h"

namespace host {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    // Enabled, with a graphic on the same object.
    bool MaskEnabled() const;
    // The clip rectangle in canvas world space.
    Rect canvasRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, Vector3 worldPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace host
