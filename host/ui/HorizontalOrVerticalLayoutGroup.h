#pragma once
// HorizontalOrVerticalLayoutGroup: children in a row or a column, spacing apart.
//   childControlWidth/Height   the group sets the children's sizes from their layout sizes (min,
//                              preferred, flexible); otherwise it only places them at their own size;
//   childForceExpandWidth/Height  every child counts as at least 1 flexible, so spare room is shared;
//   childScaleWidth/Height     a child's local scale counts towards its size.
// Along the flow, children grow from min towards preferred as room allows, then share what is left by
// their flexible sizes; without any flexible size the row is aligned by childAlignment. Across the
// flow each child takes the inner size, clamped to its min and (without flexibility) its preferred size.

#include "host/ui/LayoutGroup.h"

namespace host {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { Change(forceExpand_[0], value); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { Change(forceExpand_[1], value); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool value) { Change(control_[0], value); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool value) { Change(control_[1], value); }
    bool childScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool value) { Change(scale_[0], value); }
    bool childScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool value) { Change(scale_[1], value); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { Change(reverse_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace host
