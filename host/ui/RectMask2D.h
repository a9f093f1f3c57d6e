#pragma once
// RectMask2D: clips the subtree to the own rect (shrunk by padding: left, bottom, right, top), without
// needing a graphic; points outside it take no hits below.

#include "host/core/Behaviour.h"
#include "host/math/Rect.h"
#include "host/math/Vector4.h"
#include "host/ui/UIInterfaces.h"

namespace host {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding() const { return padding_; }
    void SetPadding(Vector4 padding) { padding_ = padding; }
    // The clip rectangle in canvas world space.
    Rect canvasRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, Vector3 worldPoint) const override;

private:
    Vector4 padding_;
};

}  // namespace host
