/*
 * Measures and places children for rows and columns alike; axis and isVertical together tell
 * whether a pass runs along the flow or across it. CalcAlongAxis stores the group's totals, and
 * SetChildrenAlongAxis reads them back to share out the room, so an axis must be calculated before
 * it is set. Both take child sizes from GetChildSizes, which keeps measuring and placing in
 * agreement.
 */
#include "host/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "host/math/Mathf.h"
#include "host/ui/LayoutUtility.h"
#include "host/ui/RectTransform.h"

namespace host {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!control_[axis]) {
        // A child the group does not control has one fixed size, so minimum and preferred are
        // equal.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when exactly one holds: heights in a row, or widths in a column. There the largest
    // child counts instead of the sum.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (scale_[axis]) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        // Each child added a spacing, one too many: three of 50 with spacing 10 and no padding
        // total 180 - 10 = 170.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so reversing the order here leaves the group's own list alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            const float scale = scale_[axis] ? child->localScale()[axis] : 1.0f;
            // With inner 100, minimum 20 and preferred 60 the child gets 60, or 100 if it is
            // flexible; with inner 10 it still gets 20.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is aligned within its share: 60 in 100 at
                // alignment 0.5 is shifted by 20.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, child->sizeDelta()[axis], scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole block is aligned instead; the padding comes off because
        // the stored total includes it. Otherwise a surplus of 100 over a total flexible size of 2
        // gives 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Size 150 between totals of 100 and 200 gives 0.5, so each
    // child lies halfway from minimum to preferred; below the minimum total the factor stays 0 and
    // the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float scale = scale_[axis] ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, child->sizeDelta()[axis], scale);
        }
        // Advances by the child's share, not by the size an uncontrolled child keeps, so the slots
        // stay in step with the totals.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace host
