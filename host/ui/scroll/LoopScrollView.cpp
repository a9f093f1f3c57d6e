/*
 * Keeps views only for the items near the viewport and makes the content rect as long as the whole
 * list. Begin sets up the mapping, the line sizes and the scroll events; after that each scroll
 * event and each LateUpdate leads to UpdateShown. That method works out the visible lines, parks
 * views outside them, asks the provider for missing ones, measures them and places the result.
 * Sizes learned on the way can move the content, so an anchor line is held in place. Timed moves
 * only change the offset and use the same update.
 */
#include "host/ui/scroll/LoopScrollView.h"

#include <algorithm>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/ScrollRect.h"

namespace host {

ScrollRect* LoopScrollView::scrollRect() const {
    return scroll_.Get();
}

void LoopScrollView::SetScrollRect(ScrollRect* scroll) {
    scroll_ = scroll;
}

void LoopScrollView::Awake() {
    if (!scroll_) scroll_ = gameObject()->GetComponent<ScrollRect>();
}

RectTransform* LoopScrollView::contentRect() const {
    ScrollRect* s = scroll_.Get();
    return s ? s->content() : nullptr;
}

void LoopScrollView::Begin(int count, GridMapping mapping, float lineSize, bool measureDefault) {
    // Looked up again because Begin may be called before Awake has run.
    if (!scroll_) scroll_ = gameObject()->GetComponent<ScrollRect>();
    // Shown views are keyed by the old item indices, so they go before the mapping and count
    // change.
    ParkAll();
    mapping_ = mapping;
    count_ = std::max(0, count);
    // Lines of length 0 without a gap would all fit into the viewport, and every item would get a
    // view.
    defaultLineSize_ = std::max(1.0f, lineSize);
    measureDefault_ = measureDefault;
    measuredAny_ = false;
    lines_.SetCount(mapping_.LineCount(count_), defaultLineSize_);
    moving_ = false;
    initialized_ = true;

    ScrollRect* s = scroll_.Get();
    // Remembering the scroll rect keeps a second Begin on it from adding the handlers again.
    if (s && subscribedTo_ != Ref<ScrollRect>(s)) {
        subscribedTo_ = s;
        s->onValueChanged().Subscribe(this, [this](Vector2) { UpdateShown(); });
        s->onBeginDrag().Subscribe(this, [this](PointerEventData&) { moving_ = false; });
        s->onEndDrag().Subscribe(this, [this](PointerEventData&) { HandleEndDrag(); });
    }
    if (RectTransform* c = contentRect()) {
        // Pinned to the viewport's leading edge and stretched across.
        if (direction_ == Direction::Vertical) {
            c->SetAnchorMin({0.0f, 1.0f});
            c->SetAnchorMax({1.0f, 1.0f});
            c->SetPivot({0.5f, 1.0f});
            c->SetSizeDelta({0.0f, c->sizeDelta().y});
        } else {
            c->SetAnchorMin({0.0f, 0.0f});
            c->SetAnchorMax({0.0f, 1.0f});
            c->SetPivot({0.0f, 0.5f});
            c->SetSizeDelta({c->sizeDelta().x, 0.0f});
        }
        c->SetAnchoredPosition(Vector2::zero());
    }
    UpdateShown();
}

LoopListItem* LoopScrollView::NewListViewItem(std::string_view templateName) {
    LoopListItem* view = pool_.Take(templateName, contentRect());
    // Recorded only while a provider runs, so Ask can take back the views it does not return.
    if (view && providing_) handedOut_.emplace_back(view);
    return view;
}

LoopListItem* LoopScrollView::Ask(int index) {
    handedOut_.clear();
    providing_ = true;
    LoopListItem* view = Provide(index);
    providing_ = false;
    // A provider that took a view and then gave up on it must not leave it standing in the list.
    for (const auto& ref : handedOut_)
        if (LoopListItem* taken = ref.Get(); taken && taken != view) pool_.Give(taken);
    handedOut_.clear();
    if (!view || view->IsBeingDestroyed()) return nullptr;
    view->itemIndex_ = index;
    view->row_ = mapping_.RowOf(index);
    view->column_ = mapping_.ColumnOf(index);
    return view;
}

void LoopScrollView::ParkAll() {
    for (auto& [index, ref] : shown_) pool_.Give(ref.Get());
    shown_.clear();
}

void LoopScrollView::ParkOutside(int first, int last) {
    for (auto it = shown_.begin(); it != shown_.end();) {
        LoopListItem* view = it->second.Get();
        // An entry whose view was destroyed elsewhere is dropped too, so BuildMissing can ask for
        // that item again.
        if (view && !view->IsBeingDestroyed() && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        pool_.Give(view);
        it = shown_.erase(it);
    }
}

bool LoopScrollView::BuildMissing(int first, int last) {
    bool resized = false;
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        LoopListItem* view = Ask(i);
        // An item left empty gets no entry in shown_, so the provider is asked for it again on the
        // next update while it stays in range.
        if (!view) continue;
        shown_[i] = view;
        const float size = Measure(*view);
        if (size >= 0.0f && SetLineSize(mapping_.LineOf(i), size)) resized = true;
    }
    return resized;
}

bool LoopScrollView::SetLineSize(int line, float size) {
    if (line < 0 || line >= lines_.count()) return false;
    if (measureDefault_ && !measuredAny_) {
        // The first real size is the best guess for every line not seen yet.
        measuredAny_ = true;
        // The guess was right, so no line moves and no further pass is needed.
        if (std::max(1.0f, size) == defaultLineSize_) return false;
        defaultLineSize_ = std::max(1.0f, size);
        // This overwrites every line's size, so the measured line is set after it.
        lines_.ResetSizes(defaultLineSize_);
        lines_.SetSize(line, size);
        return true;
    }
    const float old = lines_.size(line);
    if (old == size) return false;
    // Decided before the size changes, because AnchorLine reads the line ends. During an update
    // the anchor saved at its start is used, since shown_ is changing meanwhile.
    const bool before = line < (updating_ ? anchorLine_ : AnchorLine());
    lines_.SetSize(line, size);
    if (before) ShiftOffset(size - old);
    return true;
}

int LoopScrollView::AnchorLine() const {
    const float offset = LineOffset();
    // The map is ordered by index, so the first line ending past the offset is the leading one in
    // view; views waiting in the margin before it are skipped. With nothing suitable shown, the
    // sizes alone decide.
    for (const auto& [index, ref] : shown_) {
        const int line = mapping_.LineOf(index);
        if (lines_.end(line) > offset) return line;
    }
    return lines_.IndexAt(offset);
}

void LoopScrollView::ShiftOffset(float delta) {
    ScrollRect* s = scroll_.Get();
    if (!s) return;
    // A larger offset means content further up, or further left, which is why the horizontal delta
    // is negated.
    s->ShiftContent(direction_ == Direction::Vertical ? Vector2(0.0f, delta) : Vector2(-delta, 0.0f));
}

void LoopScrollView::LayoutContent() {
    RectTransform* c = contentRect();
    if (!c) return;
    const auto a =
        direction_ == Direction::Vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
    const float total = lines_.total() + 2.0f * edgePadding_;
    if (c->rect().size()[axis()] != total) c->SetSizeWithCurrentAnchors(a, total);
}

void LoopScrollView::PlaceShown() {
    for (auto& [index, ref] : shown_)
        if (LoopListItem* view = ref.Get())
            Place(*view, index, edgePadding_ + lines_.start(mapping_.LineOf(index)));
}

void LoopScrollView::UpdateShown() {
    // The updating_ flag stops nested calls, such as one from a provider, from changing shown_
    // while it is being walked or filled.
    if (!initialized_ || updating_ || !contentRect()) return;
    updating_ = true;
    // Taken before any view is parked or measured, so later size changes are judged against what
    // was in view at the start.
    anchorLine_ = AnchorLine();
    LayoutContent();
    // Measuring new views can change what fits; a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        const ListExtents::Range range = lines_.VisibleRange(LineOffset(), viewportSize(), margin_);
        int first = 0, last = -1;
        if (!range.empty()) {
            first = mapping_.FirstIndexOfLine(range.first);
            last = std::min(count_ - 1, mapping_.FirstIndexOfLine(range.last + 1) - 1);
        }
        // Parking comes before building, so views that just left the range can serve the items
        // entering it.
        ParkOutside(first, last);
        const bool resized = BuildMissing(first, last);
        LayoutContent();
        // A changed size moves the lines after it, so the range is worked out again, up to four
        // times in all.
        if (!resized) break;
    }
    PlaceShown();
    // Runs last, when the pool holds only views this update did not reuse.
    pool_.Settle();
    updating_ = false;
}

void LoopScrollView::SetListItemCount(int count, bool resetPosition) {
    count_ = std::max(0, count);
    lines_.SetCount(mapping_.LineCount(count_), defaultLineSize_);
    // A timed move aims at an index that the new count may no longer have.
    moving_ = false;
    if (!initialized_) return;
    if (ScrollRect* s = scroll_.Get()) s->StopMovement();
    if (resetPosition) {
        ParkAll();
        SetScrollOffset(0.0f);
    } else {
        // The remaining views are kept and their items are not asked for again, so changed data
        // needs RefreshAllShownItem.
        ParkOutside(0, count_ - 1);
        LayoutContent();
        if (scrollOffset() > maxScrollOffset()) SetScrollOffset(maxScrollOffset());
    }
    UpdateShown();
}

void LoopScrollView::RefreshAllShownItem() {
    // With shown_ empty, the update has to ask the provider for each item in range.
    ParkAll();
    UpdateShown();
}

float LoopScrollView::TargetOffset(int index, float offset) const {
    // The first line keeps the padding before it in view.
    const int line = mapping_.LineOf(index);
    const float start = line == 0 ? 0.0f : edgePadding_ + lines_.start(line);
    return Mathf::Clamp(start - offset, 0.0f, maxScrollOffset());
}

void LoopScrollView::MovePanelToItemIndex(int index, float offset, float seconds) {
    if (!initialized_ || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    if (ScrollRect* s = scroll_.Get()) s->StopMovement();
    // Only the start and the goal are stored here; LateUpdate moves the content through StepMove.
    if (seconds > 0.0f) {
        moving_ = true;
        moveIndex_ = index;
        moveOffset_ = offset;
        moveFrom_ = scrollOffset();
        moveSeconds_ = seconds;
        moveElapsed_ = 0.0f;
        return;
    }
    moving_ = false;
    // Views built at the target can be measured to other sizes than guessed: place again until it holds.
    for (int pass = 0; pass < 3; ++pass) {
        const float target = TargetOffset(index, offset);
        // The first pass always updates, as views may be missing even when the offset is already
        // right.
        if (pass > 0 && target == scrollOffset()) break;
        SetScrollOffset(target);
        UpdateShown();
    }
}

void LoopScrollView::StepMove() {
    if (!moving_) return;
    // Unscaled time keeps the move running at its normal speed when game time is slowed or
    // stopped.
    moveElapsed_ += Time::unscaledDeltaTime();
    const float t = moveSeconds_ > 0.0f ? Mathf::Clamp01(moveElapsed_ / moveSeconds_) : 1.0f;
    // Smoothstep starts and ends gently: t = 0.25 gives about 0.16 and t = 0.5 gives 0.5.
    const float eased = t * t * (3.0f - 2.0f * t);
    // Worked out anew each frame, because lines measured on the way can shift the target.
    const float target = TargetOffset(moveIndex_, moveOffset_);
    SetScrollOffset(moveFrom_ + (target - moveFrom_) * eased);
    UpdateShown();
    // The call without seconds corrects for sizes measured in the last step and clears moving_.
    if (t >= 1.0f) MovePanelToItemIndex(moveIndex_, moveOffset_);
}

LoopListItem* LoopScrollView::BuiltView(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

bool LoopScrollView::InView(int index) const {
    const int line = mapping_.LineOf(index);
    const float offset = LineOffset();
    // Both comparisons are strict, so a line that only touches an edge of the viewport is not in
    // view.
    return lines_.end(line) > offset && lines_.start(line) < offset + viewportSize();
}

LoopListItem* LoopScrollView::GetShownItemByItemIndex(int index) const {
    LoopListItem* view = BuiltView(index);
    return view && InView(index) ? view : nullptr;
}

int LoopScrollView::firstShownItemIndex() const {
    for (auto it = shown_.begin(); it != shown_.end(); ++it)
        if (it->second && InView(it->first)) return it->first;
    return -1;
}

int LoopScrollView::lastShownItemIndex() const {
    // Walks the ordered map from its end, so the first match has the highest index.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->second && InView(it->first)) return it->first;
    return -1;
}

bool LoopScrollView::scrollEnabled() const {
    ScrollRect* s = scroll_.Get();
    if (!s) return false;
    return direction_ == Direction::Vertical ? s->vertical() : s->horizontal();
}

void LoopScrollView::SetScrollEnabled(bool enabled) {
    ScrollRect* s = scroll_.Get();
    if (!s) return;
    if (direction_ == Direction::Vertical)
        s->SetVertical(enabled);
    else
        s->SetHorizontal(enabled);
}

float LoopScrollView::scrollOffset() const {
    RectTransform* c = contentRect();
    if (!c) return 0.0f;
    const Vector2 p = c->anchoredPosition();
    // Horizontal content moves towards negative x as the list scrolls on, so the sign is turned to
    // make offsets grow from 0 in both directions.
    return direction_ == Direction::Vertical ? p.y : -p.x;
}

void LoopScrollView::SetScrollOffset(float offset) {
    RectTransform* c = contentRect();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (direction_ == Direction::Vertical)
        p.y = offset;
    else
        p.x = -offset;
    // An unchanged position is not written again.
    if (p != c->anchoredPosition()) c->SetAnchoredPosition(p);
}

float LoopScrollView::LineOffset() const { return scrollOffset() - edgePadding_; }

void LoopScrollView::SetEdgePadding(float pixels) {
    edgePadding_ = std::max(0.0f, pixels);
    if (!initialized_) return;
    LayoutContent();
    UpdateShown();
}

float LoopScrollView::maxScrollOffset() const {
    // A list shorter than the viewport gives 0, so it cannot be moved to a negative offset by the
    // clamp in TargetOffset.
    return std::max(0.0f, lines_.total() + 2.0f * edgePadding_ - viewportSize());
}

float LoopScrollView::viewportSize() const {
    ScrollRect* s = scroll_.Get();
    RectTransform* v = s ? s->viewport() : nullptr;
    return v ? v->rect().size()[axis()] : 0.0f;
}

void LoopScrollView::HandleEndDrag() {
    // Updating first lets listeners read the shown items for the final position.
    UpdateShown();
    onEndDrag_.Invoke();
}

void LoopScrollView::LateUpdate() {
    StepMove();
    // Runs even without a move, so a resized viewport or an item left empty is picked up without a
    // scroll event.
    UpdateShown();
}

}  // namespace host
