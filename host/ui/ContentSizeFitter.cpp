/*
 * Resizes the object's rect to its minimum or preferred size, one axis per Fit call; changing a
 * mode stores it and marks the layout for rebuild.
 */
#include "host/ui/ContentSizeFitter.h"

#include "host/core/GameObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/LayoutUtility.h"
#include "host/ui/RectTransform.h"

namespace host {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Axis 0 is horizontal and other values are vertical. Unconstrained leaves that axis's size
// untouched, and an object without a RectTransform is ignored.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace host
