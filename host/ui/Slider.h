#pragma once
// Slider: a value between minValue and maxValue (whole numbers optional), shown by a fill rect that
// stretches from the start to the value and a handle that sits at it. Pressing or dragging on the slider
// moves the value to the pointer.
//
//   slider->onValueChanged().Subscribe([](float v) { ... });

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/Selectable.h"

namespace host {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    // Clamped to [min, max] and rounded with whole numbers.
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);

    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
};

}  // namespace host
