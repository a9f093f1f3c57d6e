/*
 * Pins a rect by collapsing both anchors and the pivot onto one point, then writing the anchored
 * position measured from it.
 */
#include "host/ui/scroll/PinnedPlacement.h"

#include "host/ui/RectTransform.h"

namespace host {

void PinnedPlacement::Pin(RectTransform& rt, Vector2 point, Vector2 position) {
    if (rt.anchorMin() != point) rt.SetAnchorMin(point);
    if (rt.anchorMax() != point) rt.SetAnchorMax(point);
    if (rt.pivot() != point) rt.SetPivot(point);
    if (rt.anchoredPosition() != position) rt.SetAnchoredPosition(position);
}

}  // namespace host
