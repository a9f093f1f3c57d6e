/*
 * Forwards the layout passes to the shared axis code, with axis 0 for width, axis 1 for height and
 * true for a vertical stack.
 */
#pragma once
// VerticalLayoutGroup: children in a column, top to bottom.

#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

namespace host {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base step comes before the width is measured.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace host
