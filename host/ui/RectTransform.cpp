/*
 * Keeps a UI rectangle's anchored placement and the inherited local position in step. Setters
 * first derive a pending anchored position, change the stored values, then go through Apply or
 * write the local position directly; changes from outside come back through OnLocalChanged and
 * become a new anchored position. The synced_ flag tells whether the anchored position is current,
 * and applying_ keeps the class's own writes from being read back. A changed rect is passed on to
 * child rects and to LayoutRebuilder.
 */
#include "host/ui/RectTransform.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/ui/LayoutRebuilder.h"

namespace host {

namespace {
bool SameSize(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

// Reading through anchoredPosition() makes the source derive a pending value first, so the copy
// can start out as synced.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition()),
      synced_(true) {}

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRectValue() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect();
}

// The pivot picks a point between the anchors: a parent spanning x -100 to 100 with anchors 0 and
// 1 and pivot 0.25 gives -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

// Runs from const getters, hence the mutable fields. It needs the anchors and pivot that the local
// position was set under, so setters sync before changing those.
void RectTransform::SyncFromLocalPosition() const {
    if (synced_) return;
    synced_ = true;
    if (!lastParent_) lastParent_ = parent();
    const Vector3 local = localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRectValue());
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRectValue();
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromLocalPosition();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, localPosition().z};
}

void RectTransform::Apply(bool rectChanged) {
    SyncFromLocalPosition();
    const Vector2 at = AnchorReference(ParentRectValue()) + anchoredPosition_;
    const Vector3 local = localPosition();
    if (local.x != at.x || local.y != at.y) {
        // OnLocalChanged returns early while this is set; otherwise it would recompute the
        // anchored position from the value just derived from it.
        applying_ = true;
        SetLocalPosition({at.x, at.y, local.z});
        applying_ = false;
    }
    if (rectChanged) {
        ChildrenFollow();
        NotifyRectChanged();
    }
}

void RectTransform::ChildrenFollow() {
    for (Transform* child : children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt) continue;
        // Only a stretching child changes size with us; the others just keep their anchored position.
        const bool stretches = rt->anchorMin_.x != rt->anchorMax_.x || rt->anchorMin_.y != rt->anchorMax_.y;
        // Recursion goes deeper only through stretching children, as Apply(false) moves a child
        // without visiting its own children.
        rt->Apply(stretches);
    }
}

void RectTransform::NotifyRectChanged() {
    LayoutRebuilder::OnRectTransformDimensionsChange(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Must come before the new anchor is stored, or a pending local position would be measured
    // against the wrong reference point. The other setters follow the same order.
    SyncFromLocalPosition();
    if (SameSize(anchorMin_, value)) return;
    anchorMin_ = value;
    Apply(true);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncFromLocalPosition();
    if (SameSize(anchorMax_, value)) return;
    anchorMax_ = value;
    Apply(true);
}

void RectTransform::SetPivot(Vector2 value) {
    SyncFromLocalPosition();
    if (SameSize(pivot_, value)) return;
    pivot_ = value;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncFromLocalPosition();
    anchoredPosition_ = value;
    Apply(false);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SyncFromLocalPosition();
    anchoredPosition_ = Vector2(value.x, value.y);
    // Writes x, y and z in one step instead of through Apply, which keeps the old z; the rect's
    // size is untouched, so children need no update.
    const Vector2 at = AnchorReference(ParentRectValue()) + anchoredPosition_;
    applying_ = true;
    SetLocalPosition({at.x, at.y, value.z});
    applying_ = false;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncFromLocalPosition();
    if (SameSize(sizeDelta_, value)) return;
    sizeDelta_ = value;
    Apply(true);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves only the lower left corner: raising x by 10 with pivot 0.5 shifts the anchored position by
// 5 and shrinks the width by 10, leaving offsetMax unchanged.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    SyncFromLocalPosition();
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    sizeDelta_ -= offset;
    Apply(true);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    SyncFromLocalPosition();
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    sizeDelta_ += offset;
    Apply(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

Rect RectTransform::GetWorldRect() const {
    return Rect::Enclosing(GetWorldCorners());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors already contribute: size 150 in a parent 200 wide with anchors 0
    // and 0.5 needs a delta of 50.
    delta[i] = size - ParentRectValue().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    SyncFromLocalPosition();
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // For the right edge, inset 10, size 40 and pivot 0.5 give -30, so the rect spans -50 to -10
    // from that edge.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(true);
}

bool RectTransform::ContainsWorldPoint(Vector3 worldPoint) const {
    const Vector3 local = InverseTransformPoint(worldPoint);
    return rect().Contains(Vector2(local.x, local.y));
}

const UIComponentCache& RectTransform::uiComponents() const {
    components_.Refresh(*gameObject());
    return components_;
}

void RectTransform::CopyPlacementFrom(const Transform& source) {
    const auto* other = dynamic_cast<const RectTransform*>(&source);
    if (!other) {
        Transform::CopyPlacementFrom(source);
        return;
    }
    SyncFromLocalPosition();
    SetLocalRotation(other->localRotation());
    SetLocalScale(other->localScale());
    anchorMin_ = other->anchorMin_;
    anchorMax_ = other->anchorMax_;
    pivot_ = other->pivot_;
    sizeDelta_ = other->sizeDelta_;
    SetAnchoredPosition3D(other->anchoredPosition3D());
    // SetAnchoredPosition3D neither updates children nor reports the new rect, so both are done
    // here.
    ChildrenFollow();
    NotifyRectChanged();
}

void RectTransform::OnBeforeTransformParentChanged() {
    // Pins the anchored position against the old parent before the core moves us.
    SyncFromLocalPosition();
}

void RectTransform::OnTransformParentChanged(bool worldPositionStays) {
    // Kept world placement: the anchored position follows from where we now are. Otherwise the
    // anchored placement stays, and we land at our anchors in the new parent.
    if (worldPositionStays) {
        synced_ = false;
        SyncFromLocalPosition();
    } else {
        Apply(false);
    }
    ChildrenFollow();
    if (auto* old = dynamic_cast<RectTransform*>(lastParent_.Get()))
        LayoutRebuilder::MarkLayoutForRebuild(*old);
    // Updated only after the old parent was marked, since that parent is reached through this
    // reference.
    lastParent_ = parent();
    LayoutRebuilder::OnRectTransformParentChanged(*this);
}

void RectTransform::OnLocalChanged() {
    if (applying_) return;
    synced_ = false;
    SyncFromLocalPosition();
}

}  // namespace host
