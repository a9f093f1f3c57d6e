/*
 * Binds the shared row-or-column code to a horizontal flow: isVertical is false throughout, with
 * axis 0 for widths and 1 for heights.
 */
#pragma once
// HorizontalLayoutGroup: children in a row, left to right.

#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

namespace host {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // Has to run before CalcAlongAxis reads the children.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace host
