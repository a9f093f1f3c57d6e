/*
 * Computes a mask's clip rectangle from its own world rect, with the padding scaled to world
 * units, and rejects raycast points that fall outside it.
 */
#include "host/ui/RectMask2D.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

Rect RectMask2D::canvasRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return {};
    const Rect r = rt->GetWorldRect();
    const Vector3 scale = rt->lossyScale();
    return Rect::MinMaxRect(r.xMin() + padding_.x * scale.x, r.yMin() + padding_.y * scale.y,
                            r.xMax() - padding_.z * scale.x, r.yMax() - padding_.w * scale.y);
}

bool RectMask2D::IsRaycastLocationValid(Vector2, Vector3 worldPoint) const {
    // A disabled mask filters nothing, so points outside it still count.
    if (!isActiveAndEnabled()) return true;
    return canvasRect().Contains(Vector2(worldPoint.x, worldPoint.y));
}

}  // namespace host
