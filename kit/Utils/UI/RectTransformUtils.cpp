/*
 * Treats the anchor's number as a cell in a 3 by 3 grid and turns the cell into a parent fraction.
 */
#include "kit/Utils/UI/RectTransformUtils.h"

namespace velmo {

void RectTransformUtils::SetAlignment(host::RectTransform* rect, host::TextAnchor anchor) {
    const int value = static_cast<int>(anchor);
    if (!rect || value < 0 || value > 8) return;
    // Columns left to right, rows top to bottom.
    const host::Vector2 point(static_cast<float>(value % 3) * 0.5f,
                              1.0f - static_cast<float>(value / 3) * 0.5f);
    rect->SetAnchorMax(point);
    rect->SetAnchorMin(point);
}

host::Vector2 RectTransformUtils::ConvertScreenPositionToAnchorPosition(host::RectTransform*,
                                                                        const host::Vector2&) {
    return host::Vector2::zero();
}

}  // namespace velmo
