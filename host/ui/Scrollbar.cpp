/*
 * Maps a value from 0 to 1 to a handle inside a track and turns pointer input back into that
 * value. The handle is placed through its anchors on the sliding axis, so its parent rect acts as
 * the track. Pressing beside the handle pages by one handle size, while dragging places the handle
 * under the pointer, using the grab offset that OnBeginDrag stored.
 */
#include "host/ui/Scrollbar.h"

#include <algorithm>

#include "host/math/Mathf.h"
#include "host/math/Vector3.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform* Scrollbar::handleRect() const {
    return handleRect_.Get();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

int Scrollbar::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::Set(float input, bool notify) {
    const float next = Mathf::Clamp01(input);
    // Compared after clamping, so pushing past an end neither moves the handle nor notifies.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(next);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const int a = axis();
    // Value 0.5 with size 0.2 starts at 0.5 * 0.8 = 0.4 and ends at 0.6, so the handle stays
    // within the track.
    const float start = (reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    anchorMin[a] = start;
    anchorMax[a] = start + size_;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

RectTransform* Scrollbar::SlideArea(Vector2 screen, Vector2& local) const {
    RectTransform* handle = handleRect_.Get();
    RectTransform* area = handle ? handle->parentRect() : nullptr;
    if (!area) return nullptr;
    const Vector3 p = area->InverseTransformPoint({screen.x, screen.y, 0.0f});
    local = {p.x, p.y};
    return area;
}

bool Scrollbar::HandleSpan(const RectTransform& area, float& lo, float& hi) const {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return false;
    const int a = axis();
    // Start values that the first corner replaces; corners are measured in the track's space, to
    // compare directly with the pointer from SlideArea.
    lo = Mathf::Infinity;
    hi = Mathf::NegativeInfinity;
    for (const Vector3& corner : handle->GetWorldCorners()) {
        const Vector3 p = area.InverseTransformPoint(corner);
        lo = std::min(lo, a == 0 ? p.x : p.y);
        hi = std::max(hi, a == 0 ? p.x : p.y);
    }
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Vector2 local;
    float lo = 0.0f, hi = 0.0f;
    RectTransform* area = SlideArea(eventData.position, local);
    if (!area || !HandleSpan(*area, lo, hi)) return;
    const int a = axis();
    if (local[a] >= lo && local[a] <= hi) return;  // on the handle: a drag, not a page
    const bool towardsLowEnd = local[a] < lo;
    // The step flips for reversed directions, where the low end holds the higher values: a press
    // there adds size_ instead of subtracting it.
    SetValue(value_ + (towardsLowEnd != reversed() ? -size_ : size_));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    grabOffset_ = Vector2::zero();
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Vector2 local;
    float lo = 0.0f, hi = 0.0f;
    // Measured at the press position, because the pointer may have moved by the time the drag
    // begins.
    RectTransform* area = SlideArea(eventData.pressPosition, local);
    if (!area || !HandleSpan(*area, lo, hi)) return;
    // A drag that takes hold of the handle keeps that hold; one from the track brings the handle's
    // centre to the pointer.
    const int a = axis();
    if (local[a] >= lo && local[a] <= hi) grabOffset_[a] = local[a] - (lo + hi) * 0.5f;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Vector2 local;
    RectTransform* area = SlideArea(eventData.position, local);
    if (!area) return;
    const int a = axis();
    const Rect r = area->rect();
    const float length = r.size()[a];
    const float travel = 1.0f - size_;
    // A handle filling the track has no travel, and the division below would be by zero.
    if (length <= 0.0f || travel <= 0.0f) return;
    const float centre = (local[a] - grabOffset_[a] - r.min()[a]) / length;
    // On a track 200 long with size 0.2, a centre 80 from the low end gives 0.4, and (0.4 - 0.1) /
    // 0.8 = 0.375.
    const float n = Mathf::Clamp01((centre - size_ * 0.5f) / travel);
    SetValue(reversed() ? 1.0f - n : n);
}

}  // namespace host
