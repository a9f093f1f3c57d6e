#pragma once
// The axis-aligned world rectangle around a rect transform's corners, for clipping.

#include <algorithm>

#include "host/math/Rect.h"
#include "host/ui/RectTransform.h"

namespace host {

inline Rect WorldRectOf(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace host
