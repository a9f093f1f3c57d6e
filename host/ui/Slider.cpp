/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input goes through UpdateDrag, which turns the position into a fraction of the track;
 * SetNormalizedValue maps that to the range, and Set clamps, stores, redraws and notifies, in that
 * order, so a listener already sees the new value and visuals.
 */
#include "host/ui/Slider.h"

#include <cmath>

#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform* Slider::fillRect() const {
    return fillRect_.Get();
}
RectTransform* Slider::handleRect() const {
    return handleRect_.Get();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Needed besides Set, which returns early when the value survives the new range: value 5 stays
    // 5 when 0 to 10 becomes 0 to 20, but its place moves from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the ends lets minValue_ be the larger one, which makes the value fall along the
    // track.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float out = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) out = Mathf::Round(out);
    return out;
}

float Slider::value() const {
    return ClampValue(value_);
}

float Slider::normalizedValue() const {
    // Equal ends leave no range to divide by; the slider then shows its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float input, bool notify) {
    const float next = ClampValue(input);
    // Dragging within one whole-number step ends here, with no redraw and no event.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(next);
}

int Slider::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        // At n = 0.3 the fill spans 0 to 0.3 of the axis, or 0.7 to 1 when reversed; across the
        // axis it covers the full parent.
        if (reversed())
            anchorMin[a] = 1.0f - n;
        else
            anchorMax[a] = n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
        anchorMin[a] = anchorMax[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value runs over: the handle's or the fill's parent rect.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.Get()) area = f->parentRect();
    if (!area) return;
    const Vector3 local = area->InverseTransformPoint({eventData.position.x, eventData.position.y, 0});
    const Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0.0f) return;
    // With the area starting at -50 and 200 long, a pointer at 10 gives 60 / 200 = 0.3, or 0.7
    // when reversed. Beyond either end the value stays at that end.
    float n = Mathf::Clamp01((Vector2(local.x, local.y)[a] - r.min()[a]) / size);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base runs first so that the press is recorded even if the value may not move.
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace host
