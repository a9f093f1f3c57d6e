/*
 * Resizes, anchors and places rect transforms by writing their pivot, anchors, offsets and
 * positions. The corner setters work out where the pivot must go from the current size and pivot,
 * so both have to be final before a corner is placed. FullScreen and Center are built from the
 * one-property setters at the end.
 */
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace tarn {

using host::RectTransform;
using host::Vector2;
using host::Vector3;

host::Vector2 RectTransformExtensions::GetSize(const RectTransform& t) {
    const host::Rect r = t.rect();
    return {r.width, r.height};
}

float RectTransformExtensions::GetWidth(const RectTransform& t) { return t.rect().width; }
float RectTransformExtensions::GetHeight(const RectTransform& t) { return t.rect().height; }

void RectTransformExtensions::SetSize(RectTransform& t, Vector2 newSize) {
    const Vector2 pivot = t.pivot();
    const Vector2 d = newSize - GetSize(t);
    // The change in size is split by the pivot, which therefore stays in place: growing from 100
    // to 200 wide with pivot x 0.25 moves the left edge out by 25 and the right edge by 75.
    t.SetOffsetMin(t.offsetMin() - Vector2(d.x * pivot.x, d.y * pivot.y));
    t.SetOffsetMax(t.offsetMax() + Vector2(d.x * (1.0f - pivot.x), d.y * (1.0f - pivot.y)));
}

// The other axis gets its current size back, so its difference is zero and its offsets keep their
// values.
void RectTransformExtensions::SetWidth(RectTransform& t, float width) { SetSize(t, {width, GetHeight(t)}); }
void RectTransformExtensions::SetHeight(RectTransform& t, float height) { SetSize(t, {GetWidth(t), height}); }

RectTransform* RectTransformExtensions::AsRectTransform(const host::Ref<host::GameObject>& object) {
    host::GameObject* go = object.Get();
    return go ? AsRectTransform(go->transform()) : nullptr;
}

RectTransform* RectTransformExtensions::AsRectTransform(host::Transform* transform) {
    // An object on its way out still has a transform; callers get null instead of a pointer that
    // is about to die.
    if (!transform || transform->IsBeingDestroyed()) return nullptr;
    return dynamic_cast<RectTransform*>(transform);
}

void RectTransformExtensions::SetPivotAndAnchors(RectTransform& t, Vector2 v) {
    t.SetPivot(v);
    t.SetAnchorMin(v);
    t.SetAnchorMax(v);
}

namespace {

// The local position places the pivot, which is why the corner setters convert their point first.
void PlacePivotAt(RectTransform& t, float x, float y) { t.SetLocalPosition({x, y, t.localPosition().z}); }

}  // namespace

void RectTransformExtensions::SetPositionOfPivot(RectTransform& t, Vector2 p) { PlacePivotAt(t, p.x, p.y); }

void RectTransformExtensions::SetLeftBottomPosition(RectTransform& t, Vector2 p) {
    const Vector2 s = GetSize(t), pv = t.pivot();
    // The pivot lies its own fraction of the size right of and above this corner. With size 200 x
    // 100, pivot (0.5, 0.5) and p (10, 20) it goes to (110, 70).
    PlacePivotAt(t, p.x + pv.x * s.x, p.y + pv.y * s.y);
}

void RectTransformExtensions::SetLeftTopPosition(RectTransform& t, Vector2 p) {
    const Vector2 s = GetSize(t), pv = t.pivot();
    // Measured from the top, the pivot lies the rest of the height down: the same numbers give y =
    // 20 - 50 = -30.
    PlacePivotAt(t, p.x + pv.x * s.x, p.y - (1.0f - pv.y) * s.y);
}

void RectTransformExtensions::SetRightBottomPosition(RectTransform& t, Vector2 p) {
    const Vector2 s = GetSize(t), pv = t.pivot();
    PlacePivotAt(t, p.x - (1.0f - pv.x) * s.x, p.y + pv.y * s.y);
}

void RectTransformExtensions::SetRightTopPosition(RectTransform& t, Vector2 p) {
    const Vector2 s = GetSize(t), pv = t.pivot();
    PlacePivotAt(t, p.x - (1.0f - pv.x) * s.x, p.y - (1.0f - pv.y) * s.y);
}

void RectTransformExtensions::Copy(RectTransform& t, const RectTransform& source) {
    t.SetLocalScale(source.localScale());
    t.SetAnchorMin(source.anchorMin());
    t.SetAnchorMax(source.anchorMax());
    t.SetPivot(source.pivot());
    // Size delta and anchored position are relative to the anchors and pivot, so they follow them.
    // The parent is not copied; under a parent of another size the result can differ from the
    // source.
    t.SetSizeDelta(source.sizeDelta());
    t.SetAnchoredPosition3D(source.anchoredPosition3D());
}

void RectTransformExtensions::FullScreen(RectTransform& t, bool resetScaleToOne) {
    if (resetScaleToOne) ResetLocalScaleToOne(t);
    // With the anchors on the parent's opposite corners, a size delta of zero means exactly the
    // parent's size.
    AnchorMinToZero(t);
    AnchorMaxToOne(t);
    CenterPivot(t);
    SizeDeltaToZero(t);
    ResetAnchoredPosition3D(t);
    ResetLocalPosition(t);
}

void RectTransformExtensions::Center(RectTransform& t, bool resetScaleToOne) {
    if (resetScaleToOne) ResetLocalScaleToOne(t);
    AnchorMinToCenter(t);
    AnchorMaxToCenter(t);
    CenterPivot(t);
    // Both anchors share one point here, so a zero size delta leaves a size of zero; a size has to
    // be set afterwards. The position is not written.
    SizeDeltaToZero(t);
}

void RectTransformExtensions::ResetLocalScaleToOne(RectTransform& t) { t.SetLocalScale(Vector3::one()); }
void RectTransformExtensions::AnchorMinToZero(RectTransform& t) { t.SetAnchorMin({0, 0}); }
void RectTransformExtensions::AnchorMaxToOne(RectTransform& t) { t.SetAnchorMax({1, 1}); }
void RectTransformExtensions::AnchorMinToCenter(RectTransform& t) { t.SetAnchorMin({0.5f, 0.5f}); }
void RectTransformExtensions::AnchorMaxToCenter(RectTransform& t) { t.SetAnchorMax({0.5f, 0.5f}); }
void RectTransformExtensions::CenterPivot(RectTransform& t) { t.SetPivot({0.5f, 0.5f}); }
void RectTransformExtensions::SizeDeltaToZero(RectTransform& t) { t.SetSizeDelta({0, 0}); }
void RectTransformExtensions::ResetAnchoredPosition3D(RectTransform& t) { t.SetAnchoredPosition3D({0, 0, 0}); }
void RectTransformExtensions::ResetLocalPosition(RectTransform& t) { t.SetLocalPosition({0, 0, 0}); }

}  // namespace tarn
