#pragma once
// RectTransform: the transform of a UI element. Besides the placement of a plain transform it holds a
// rectangle laid out in its parent's rectangle:
//   anchors (min, max)  fractions of the parent's rect; equal anchors pin a point, apart they stretch;
//   size delta          the size added to the stretch (the whole size when the anchors are equal);
//   pivot               the fraction of the own rect that sits at the anchored position;
//   anchored position   the pivot's offset from the anchor reference point.
// The local position follows from these at once (and children follow a change of the parent's rect);
// setting the local position moves the anchored position. Layout groups and fitters drive the values
// at the end of the frame (see LayoutRebuilder).
//
//   auto* rt = go->AddComponent<RectTransform>();   // replaces the plain transform, keeping placement
//   rt->SetAnchorMin({0, 0}); rt->SetAnchorMax({1, 1}); rt->SetSizeDelta({-20, -20});  // 10 px inset

#include <array>

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/ui/UIComponentCache.h"

namespace host {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rect moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower left corner's offset from the lower left anchor, and the upper right's from the upper
    // right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rect in local space: its origin is the lower left corner relative to the pivot.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned world rectangle around the world corners (a clip rectangle).
    Rect GetWorldRect() const;

    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rect to one edge of the parent at an inset, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, or nullptr under a plain transform or at the root.
    RectTransform* parentRect() const;
    // True when the screen point (in the canvas's world space) lies inside the rect.
    bool ContainsWorldPoint(Vector3 worldPoint) const;
    // From another rect transform: anchors, pivot, size delta and anchored position besides rotation,
    // scale and z; from a plain one, its local placement.
    void CopyPlacementFrom(const Transform& source) override;
    // The UI components of this object, up to date.
    const UIComponentCache& uiComponents() const;

protected:
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged(bool worldPositionStays) override;
    void OnLocalChanged() override;

private:
    Rect ParentRectValue() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void SyncFromLocalPosition() const;
    // Moves the local position to the anchored position, then lets the children follow a new rect.
    void Apply(bool rectChanged);
    void ChildrenFollow();
    void NotifyRectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // Taken from the local position on first use, for a rect transform that replaced a plain one.
    mutable bool synced_ = false;
    bool applying_ = false;
    mutable UIComponentCache components_;
    // The parent at the last change of parent, so its layout can close the gap.
    mutable Ref<Transform> lastParent_;
};

}  // namespace host
