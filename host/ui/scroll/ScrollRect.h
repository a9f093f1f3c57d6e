#pragma once
// ScrollRect: lets a content rect be dragged (and wheel-scrolled) inside a viewport rect, horizontally,
// vertically or both. How far the content may leave the viewport's edges:
//   Unrestricted  as far as it is dragged;
//   Elastic       past the edges with resistance, springing back (elasticity: seconds of the spring);
//   Clamped       never past them.
// With inertia the content glides on after a drag and slows down by decelerationRate (the share of speed
// kept per second). The normalised position is 0 at the left/bottom end and 1 at the right/top end.
//
// A drag that does not go the scroll rect's way (a vertical drag on a horizontal-only rect, or any drag
// while both axes are off) can be passed to the first drag handler above it (passDragToParent): a tray
// inside a scrolling page lets vertical drags scroll the page.
//
// A horizontal and a vertical scrollbar may be given: each shows the viewport's share of the content as
// its size and the normalised position on its axis as its value, and moving it scrolls the content.
//
//   scroll->SetContent(contentRect); scroll->SetHorizontal(false);
//   scroll->onValueChanged().Subscribe([](Vector2 p) { ... });

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/ui/EventHandlers.h"

namespace host {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The own rect when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value);
    bool vertical() const { return vertical_; }
    void SetVertical(bool value);
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Content pixels per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    bool passDragToParent() const { return passDragToParent_; }
    void SetPassDragToParent(bool value) { passDragToParent_ = value; }
    // None by default; setting one shows the content's place on it at once.
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar) { SetScrollbar(bar, 0); }
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar) { SetScrollbar(bar, 1); }

    // Content pixels per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    // True between its own begin drag and end drag.
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Moves the content (only on the enabled axes); raises onValueChanged at the end of the frame.
    void SetContentAnchoredPosition(Vector2 position);
    // Moves the content on both axes together with a running drag's start, so the drag goes on
    // smoothly (for lists that re-measure items above the view).
    void ShiftContent(Vector2 delta);

    // The content's bounds and the viewport's rect, in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    Event<Vector2>& onValueChanged() { return onValueChanged_; }
    Event<PointerEventData&>& onBeginDrag() { return onBeginDrag_; }
    Event<PointerEventData&>& onDrag() { return onDrag_; }
    Event<PointerEventData&>& onEndDrag() { return onEndDrag_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool OwnsDrag(Vector2 movement) const;
    bool HandOff(PointerEventData& eventData);
    bool ToViewportLocal(Vector2 screen, Vector2& local) const;
    // How far the content must move (on the enabled axes) to sit inside the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 anchoredPosition() const;
    void SetScrollbar(Scrollbar* bar, int axis);
    void UpdateScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    bool passDragToParent_ = false;
    Ref<Scrollbar> scrollbars_[2];

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;

    Event<Vector2> onValueChanged_;
    Event<PointerEventData&> onBeginDrag_;
    Event<PointerEventData&> onDrag_;
    Event<PointerEventData&> onEndDrag_;
};

}  // namespace host
