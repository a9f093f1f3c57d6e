/*
 * Moves a content rect under a viewport in answer to drags, wheel steps, scrollbars and its own
 * momentum. Geometry is worked out in the viewport's local space: contentBounds and viewBounds
 * feed CalculateOffset, whose result is the correction that brings the content back to the edges.
 * Pointer handlers write the anchored position straight away, while LateUpdate runs spring and
 * glide, measures drag speed and reports changes. That report compares against the position and
 * rects stored at the last one, so several moves within a frame give a single event.
 */
#include "host/ui/scroll/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/math/Mathf.h"
#include "host/ui/ExecuteEvents.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Scrollbar.h"

namespace host {

namespace {

// Resistance of an elastic drag past the edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    // Also keeps the division below from a zero view size. The result nears viewSize but never
    // reaches it: 100 past the edge of a 100 view gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.Get();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    // Without this, a swap during a drag would count the distance between the two contents as
    // movement in LateUpdate's speed.
    if (content) prevPosition_ = content->anchoredPosition();
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

void ScrollRect::SetHorizontal(bool value) {
    horizontal_ = value;
    if (!value) velocity_.x = 0.0f;
}

void ScrollRect::SetVertical(bool value) {
    vertical_ = value;
    if (!value) velocity_.y = 0.0f;
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return scrollbars_[0].Get();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return scrollbars_[1].Get();
}

void ScrollRect::SetScrollbar(Scrollbar* bar, int axis) {
    // Subscriptions are dropped by owner, so the old bar must let go before the slot is
    // overwritten; otherwise it would keep scrolling this content.
    if (Scrollbar* old = scrollbars_[axis].Get()) old->onValueChanged().UnsubscribeOwner(this);
    scrollbars_[axis] = bar;
    if (!bar) return;
    bar->onValueChanged().Subscribe(this, [this, axis](float value) { SetNormalizedPosition(value, axis); });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    if (!content_ || (!scrollbars_[0] && !scrollbars_[1])) return;
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    // Content pulled past an edge shows less of itself: the handle shrinks as it stretches.
    const Vector2 stretch = CalculateOffset(Vector2::zero());
    const Vector2 position = normalizedPosition();
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = scrollbars_[a].Get();
        if (!bar) continue;
        const float length = content.size()[a];
        // A 100 view on a 400 content gives 0.25; pulled 20 past an edge it gives 0.2. Content
        // without length fills the bar.
        bar->SetSize(length > 0.0f ? (view.size()[a] - std::fabs(stretch[a])) / length : 1.0f);
        // A notifying setter would come back through the subscription into SetNormalizedPosition,
        // moving the content and clearing its velocity.
        bar->SetValueWithoutNotify(position[a]);
    }
}

Vector2 ScrollRect::anchoredPosition() const {
    RectTransform* c = content_.Get();
    return c ? c->anchoredPosition() : Vector2::zero();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return Rect();
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Taking the extremes of all corners in viewport space keeps the bounds right when the content
    // is scaled or rotated against the viewport.
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = v->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot, so it rests at
    // the start instead of floating.
    const Rect view = v->rect();
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // A 40 high content in a 100 high view misses 60: with pivot y 1 all of it is added below,
        // with 0.5 it is 30 on each side.
        const float missing = view.size()[a] - (hi[a] - lo[a]);
        if (missing > 0.0f) {
            lo[a] -= missing * pivot[a];
            hi[a] += missing * (1.0f - pivot[a]);
        }
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = content.min()[a] + delta[a];
        const float hi = content.max()[a] + delta[a];
        // With a view from 0 to 100, content that would span 10 to 210 gets -10. The bounds are at
        // least as large as the view, so a gap opens at one end at a time and the order of the
        // tests doesn't matter.
        if (lo > view.min()[a])
            offset[a] = view.min()[a] - lo;
        else if (hi < view.max()[a])
            offset[a] = view.max()[a] - hi;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        const float hidden = content.size()[a] - view.size()[a];
        // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0.0f) {
            out[a] = view.min()[a] > content.min()[a] ? 1.0f : 0.0f;
            continue;
        }
        // Content 400 long starting at -150 under a view from 0 to 100 hides 300, which gives 150
        // / 300 = 0.5.
        out[a] = (view.min()[a] - content.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.5 with 300 hidden wants the content's low edge 150
    // below the view's. The distance from its present low edge is then added to the anchored
    // position, whatever the anchors and pivot are.
    const float wantedMin = view.min()[axis] - value * hidden;
    Vector2 pos = c->anchoredPosition();
    const float next = pos[axis] + wantedMin - content.min()[axis];
    // Tiny differences are dropped, so setting the position it already has neither moves the
    // content nor stops a glide.
    if (std::fabs(next - pos[axis]) > 0.01f) {
        pos[axis] = next;
        c->SetAnchoredPosition(pos);
        velocity_[axis] = 0.0f;
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x != current.x || position.y != current.y) c->SetAnchoredPosition(position);
}

void ScrollRect::ShiftContent(Vector2 delta) {
    RectTransform* c = content_.Get();
    if (!c) return;
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    // OnDrag computes from the start position and LateUpdate takes speed from the previous one;
    // moving both by the same delta keeps the shift from being undone by the next drag event or
    // mistaken for a fling.
    contentStartPosition_ += delta;
    prevPosition_ += delta;
}

bool ScrollRect::ToViewportLocal(Vector2 screen, Vector2& local) const {
    RectTransform* v = viewport();
    if (!v) return false;
    const Vector3 p = v->InverseTransformPoint({screen.x, screen.y, 0.0f});
    local = {p.x, p.y};
    return true;
}

bool ScrollRect::OwnsDrag(Vector2 movement) const {
    if (!horizontal_ && !vertical_) return false;
    // The larger component decides: a movement of (3, 10) belongs to the vertical axis, so a
    // horizontal-only rect declines it. An exact diagonal is kept as long as one axis is on.
    if (std::fabs(movement.x) > std::fabs(movement.y)) return horizontal_;
    if (std::fabs(movement.y) > std::fabs(movement.x)) return vertical_;
    return true;
}

bool ScrollRect::HandOff(PointerEventData& eventData) {
    Transform* parent = transform()->parent();
    // The search starts at the parent, since starting here would find this rect again.
    GameObject* target =
        parent ? ExecuteEvents::GetEventHandler<IDragHandler>(parent->gameObject()) : nullptr;
    if (!target) return false;
    // The event system sends the rest of this drag (drag, end drag) to whatever pointerDrag names.
    eventData.pointerDrag = target;
    // The target took no part in this press so far, so it gets the initialize call before its
    // begin drag, in the order a direct drag would bring.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        target, eventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    ExecuteEvents::Execute<IBeginDragHandler>(target, eventData, &IBeginDragHandler::OnBeginDrag);
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
    // Pressing a gliding content stops it, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    // After a hand-off dragging_ stays false, which makes OnDrag and OnEndDrag ignore the gesture
    // here. With no handler above, the drag is kept after all.
    if (passDragToParent_ && !OwnsDrag(eventData.position - eventData.pressPosition) && HandOff(eventData))
        return;
    // The start is taken at the current pointer position, not the press position, so the content
    // doesn't jump by the distance already travelled.
    if (!content_ || !ToViewportLocal(eventData.position, pointerStartLocal_)) return;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
    onBeginDrag_.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content_) return;
    Vector2 local;
    if (!ToViewportLocal(eventData.position, local)) return;
    // Measured from the start of the drag rather than summed per event, so rounding and edge
    // corrections don't pile up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This puts the content exactly at the edge; Elastic then gives part of the overshoot back.
    // Dragged 100 past a 100 view, it ends about 35.5 outside.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect view = viewBounds();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view.size()[a]);
    }
    SetContentAnchoredPosition(position);
    onDrag_.Invoke(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag_.Invoke(eventData);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y *= -1.0f;
    // With one axis on, the stronger wheel component drives it, so a sideways wheel also scrolls a
    // vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Moves made while disabled are not taken for drag speed afterwards.
    prevPosition_ = anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0.0f && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The spring goes before inertia and works with inertia off. It starts from the
            // current velocity, so a glide that crosses the edge turns round smoothly.
            if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity_,
                                                Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                velocity_[a] *= Mathf::Pow(decelerationRate_, dt);
                if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // Needs prevPosition_ from the last frame, so this must stay ahead of the update below.
        // Blending evens out jerky pointer input: a 0.02 second frame takes over a fifth of the
        // new speed.
        const Vector2 moved = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    // Rect changes count too, so resizing the content or the viewport refreshes the bars and
    // listeners without any scrolling.
    if (c->anchoredPosition() != prevPosition_ || !SameRect(content, prevContentBounds_) ||
        !SameRect(view, prevViewBounds_)) {
        // Stored before the event is raised, so a listener that moves the content is noticed in
        // the next frame.
        prevPosition_ = c->anchoredPosition();
        prevContentBounds_ = content;
        prevViewBounds_ = view;
        UpdateScrollbars();
        onValueChanged_.Invoke(normalizedPosition());
    }
}

}  // namespace host
