#pragma once
// Scrollbar: a handle that slides along a track to show where a view stands in what it scrolls. The value
// (0 to 1) is where the handle sits along its slide area (the handle's parent rect); the size (0 to 1) is
// the share of that area the handle covers, usually the visible share of the content. Dragging the handle
// moves the value with it; a press on the track beside the handle moves the value one handle size
// towards the press. A scroll rect given the scrollbar keeps its size and value up to date and scrolls
// when it changes.
//
//   bar->SetHandleRect(handle); bar->SetDirection(Scrollbar::Direction::BottomToTop);
//   bar->onValueChanged().Subscribe([](float v) { ... });

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/Selectable.h"

namespace host {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    // Where value 0 puts the handle: at the left, right, bottom or top end of the track.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Clamped to [0, 1].
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Clamped to [0, 1]; changing it never notifies.
    float size() const { return size_; }
    void SetSize(float size);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    // 0 for a horizontal bar, 1 for a vertical one.
    int axis() const;

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);

    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool reversed() const;
    // The handle's slide area and the screen point in its local space; false without one.
    RectTransform* SlideArea(Vector2 screen, Vector2& local) const;
    // The handle's lowest and highest coordinate along the axis, in the slide area's space.
    bool HandleSpan(const RectTransform& area, float& lo, float& hi) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // Where in the handle the drag took hold, from the handle's centre.
    Vector2 grabOffset_;
    Event<float> onValueChanged_;
};

}  // namespace host
