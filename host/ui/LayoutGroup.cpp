/*
 * Gathers the children that a layout group places and supplies the arithmetic derived groups use
 * to place them. The horizontal input pass refills the child list, so it has to run before the
 * list is read. Setting changes end in SetDirty, which hands the group's rect to LayoutRebuilder.
 */
#include "host/ui/LayoutGroup.h"

#include "host/core/GameObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor anchor) {
    Change(childAlignment_, anchor);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

namespace {
bool IgnoresLayout(const RectTransform& rect) {
    for (const auto& e : rect.uiComponents().ignorers)
        if (e.live() && e.item->ignoreLayout()) return true;
    return false;
}
}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* child : rt->children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (!childRect || !childRect->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(*childRect)) continue;
        rectChildren_.push_back(childRect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // Reads the anchor as a grid of three columns counted row by row: value 5 is column 2, row 1,
    // giving 1.0 on axis 0 and 0.5 on axis 1.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding +
                                static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // The surplus goes negative when the content is too big, which moves the start back unless the
    // alignment is 0. With 200 available, 150 required and padding 10 before the content,
    // alignment 0.5 starts it at 35.
    const float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    // With both anchors on one point, sizeDelta is the child's size itself.
    child.SetAnchorMin(Vector2::up());
    child.SetAnchorMax(Vector2::up());
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 p = child.anchoredPosition();
    // The pivot is what gets positioned, and y points up, so axis 1 is negated: pos 10, size 40
    // and pivot 0.5 give 30 on axis 0 and -30 on axis 1.
    p[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                        : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchorMin(Vector2::up());
    child.SetAnchorMax(Vector2::up());
    const float size = child.sizeDelta()[axis];
    Vector2 p = child.anchoredPosition();
    p[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(p);
}

}  // namespace host
