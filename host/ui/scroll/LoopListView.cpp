/*
 * Runs the shared scrolling code with one item per line, so an item's index is also its line.
 * Setup hands over the gap and a first guess of the item size, and each built view's rect then
 * supplies the real size. Views are centred across the scroll axis.
 */
#include "host/ui/scroll/LoopListView.h"

#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/PinnedPlacement.h"

namespace host {

void LoopListView::InitListView(int count, ItemProvider provider) {
    provider_ = std::move(provider);
    SetLineSpacing(spacing_);
    const auto flow =
        direction() == Direction::Vertical ? GridMapping::Flow::Rows : GridMapping::Flow::Columns;
    // Without a default size, 100 serves as the guess until the first measured view replaces it.
    Begin(count, GridMapping(flow, 1), defaultItemSize_ > 0.0f ? defaultItemSize_ : 100.0f,
          defaultItemSize_ <= 0.0f);
}

void LoopListView::OnItemSizeChanged(int index) {
    LoopListItem* view = BuiltView(index);
    if (!view) return;
    SetLineSize(index, Measure(*view));
    UpdateShown();
    // UpdateShown returns at once when this is called during an update, for instance from the
    // provider, so the views are placed here as well.
    PlaceShown();
}

LoopListItem* LoopListView::Provide(int index) {
    return provider_ ? provider_(*this, index) : nullptr;
}

void LoopListView::Place(LoopListItem& view, int index, float lineStart) {
    (void)index;
    RectTransform* rt = view.rectTransform();
    if (!rt) return;
    if (direction() == Direction::Vertical)
        PinnedPlacement::Pin(*rt, {0.5f, 1.0f}, {0.0f, -lineStart});
    else
        PinnedPlacement::Pin(*rt, {0.0f, 0.5f}, {lineStart, 0.0f});
}

float LoopListView::Measure(const LoopListItem& view) const {
    RectTransform* rt = view.rectTransform();
    // A negative size tells the base class to keep the line's size.
    return rt ? rt->rect().size()[axis()] : -1.0f;
}

}  // namespace host
