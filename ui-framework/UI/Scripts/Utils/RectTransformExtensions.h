#pragma once
// RectTransformExtensions: size, anchor and placement shortcuts for a rect transform, and the way from an
// object to its rect transform. Every operation takes the rect transform first.
//
//   RectTransformExtensions::SetWidth(icon, 200);      // grows around the pivot, whatever the anchors
//   RectTransformExtensions::FullScreen(panel, true);  // stretched over the parent, scale 1

#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class GameObject;
class Transform;
class RectTransform;
}  // namespace host

namespace tarn {

class RectTransformExtensions {
public:
    static host::Vector2 GetSize(const host::RectTransform& t);
    static float GetWidth(const host::RectTransform& t);
    static float GetHeight(const host::RectTransform& t);
    // Resizes the rectangle around its pivot through the offsets.
    static void SetSize(host::RectTransform& t, host::Vector2 newSize);
    static void SetWidth(host::RectTransform& t, float width);
    static void SetHeight(host::RectTransform& t, float height);

    // The object's rect transform; none for no object, a destroyed one or a plain transform.
    static host::RectTransform* AsRectTransform(const host::Ref<host::GameObject>& object);
    static host::RectTransform* AsRectTransform(host::Transform* transform);

    static void SetPivotAndAnchors(host::RectTransform& t, host::Vector2 v);
    // Local position from a point for the pivot or for one corner (z kept).
    static void SetPositionOfPivot(host::RectTransform& t, host::Vector2 p);
    static void SetLeftBottomPosition(host::RectTransform& t, host::Vector2 p);
    static void SetLeftTopPosition(host::RectTransform& t, host::Vector2 p);
    static void SetRightBottomPosition(host::RectTransform& t, host::Vector2 p);
    static void SetRightTopPosition(host::RectTransform& t, host::Vector2 p);

    // Scale, anchors, pivot, size delta and anchored 3D position of the source, in that order.
    static void Copy(host::RectTransform& t, const host::RectTransform& source);
    // Stretched over the parent, centred, no offsets (scale 1 first when asked).
    static void FullScreen(host::RectTransform& t, bool resetScaleToOne);
    // Anchored and pivoted at the parent's centre with no size delta (scale 1 first when asked).
    static void Center(host::RectTransform& t, bool resetScaleToOne);
    static void ResetLocalScaleToOne(host::RectTransform& t);
    static void AnchorMinToZero(host::RectTransform& t);
    static void AnchorMaxToOne(host::RectTransform& t);
    static void AnchorMinToCenter(host::RectTransform& t);
    static void AnchorMaxToCenter(host::RectTransform& t);
    static void CenterPivot(host::RectTransform& t);
    static void SizeDeltaToZero(host::RectTransform& t);
    static void ResetAnchoredPosition3D(host::RectTransform& t);
    static void ResetLocalPosition(host::RectTransform& t);
};

}  // namespace tarn
