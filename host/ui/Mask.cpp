/*
 * Reports whether a mask applies, the rect it clips to and whether a point may be hit.
 */
#include "host/ui/Mask.h"

#include "host/core/GameObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host {

bool Mask::MaskEnabled() const {
    return isActiveAndEnabled() && GetComponent<Graphic>() != nullptr;
}

Rect Mask::canvasRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return rt ? rt->GetWorldRect() : Rect();
}

bool Mask::IsRaycastLocationValid(Vector2, Vector3 worldPoint) const {
    // A disabled mask filters nothing; unlike MaskEnabled, this does not ask for a graphic.
    if (!isActiveAndEnabled()) return true;
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return !rt || rt->ContainsWorldPoint(worldPoint);
}

}  // namespace host
