#pragma once
// LayoutGroup: the base of the layout groups. It lays out its active children that have a rect
// transform and do not ignore layout, inside its rect less the padding, aligned by childAlignment when
// they leave room. It reports the total sizes of its children to the layout above it.

#include <array>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/ui/LayoutInterfaces.h"
#include "host/ui/RectOffset.h"
#include "host/ui/TextAnchor.h"

namespace host {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor anchor);

    // Collects the children to lay out (the horizontal pass runs first).
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    RectTransform* rectTransform() const;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // The offset of content of the given size on an axis, from the padding and the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Pins the child to the upper left of this rect at pos along the axis (with a size, or keeping its own).
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor = 1.0f);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    std::array<float, 2> totalMin_{0, 0};
    std::array<float, 2> totalPreferred_{0, 0};
    std::array<float, 2> totalFlexible_{0, 0};
};

}  // namespace host
