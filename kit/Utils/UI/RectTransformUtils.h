#pragma once
// RectTransformUtils: pins a UI rectangle's anchors to one point of its parent named by a text anchor
// (upper left is (0, 1), lower right (1, 0)). Position and size fields are left as they are.

#include "host/math/Vector2.h"
#include "host/ui/RectTransform.h"
#include "host/ui/TextAnchor.h"

namespace velmo {

class RectTransformUtils {
public:
    // Both anchors to the anchor's point; a value outside the nine changes nothing.
    static void SetAlignment(host::RectTransform* rect, host::TextAnchor anchor);
    // Declared for callers to come; answers the zero point whatever it is given.
    static host::Vector2 ConvertScreenPositionToAnchorPosition(host::RectTransform* rect,
                                                               const host::Vector2& screenPosition);
};

}  // namespace velmo
