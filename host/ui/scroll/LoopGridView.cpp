/*
 * Lays out equal cells on top of the shared scrolling code. The direction decides whether rows or
 * columns are the lines that scroll, and the cell size and padding along that axis become the line
 * size and gap. The base class then asks for items by index, and the mapping turns each index into
 * the row and column given to the provider and used for placing.
 */
#include "host/ui/scroll/LoopGridView.h"

#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/PinnedPlacement.h"

namespace host {

void LoopGridView::InitGridView(int count, ItemProvider provider) {
    provider_ = std::move(provider);
    // Set before Begin, which already builds and places the first views with this gap.
    SetLineSpacing(itemPadding_[axis()]);
    const auto flow =
        direction() == Direction::Vertical ? GridMapping::Flow::Rows : GridMapping::Flow::Columns;
    Begin(count, GridMapping(flow, perLine_), itemSize_[axis()], false);
}

LoopGridView::RowColumn LoopGridView::GetRowColumnByItemIndex(int index) const {
    return {mapping().RowOf(index), mapping().ColumnOf(index)};
}

int LoopGridView::GetItemIndexByRowColumn(int row, int column) const {
    return mapping().IndexOf(row, column, itemCount());
}

LoopListItem* LoopGridView::GetShownItemByRowColumn(int row, int column) const {
    // Outside the grid the index is -1, which must not reach the lookup by line.
    const int index = GetItemIndexByRowColumn(row, column);
    return index < 0 ? nullptr : GetShownItemByItemIndex(index);
}

LoopListItem* LoopGridView::Provide(int index) {
    if (!provider_) return nullptr;
    const RowColumn at = GetRowColumnByItemIndex(index);
    return provider_(*this, index, at.row, at.column);
}

void LoopGridView::Place(LoopListItem& view, int index, float lineStart) {
    RectTransform* rt = view.rectTransform();
    if (!rt) return;
    const RowColumn at = GetRowColumnByItemIndex(index);
    const float x =
        direction() == Direction::Vertical ? at.column * (itemSize_.x + itemPadding_.x) : lineStart;
    // Only the position across the line is worked out here: cells 300 wide with padding 10 put
    // column 2 at x = 620. Rows grow downwards while y points up, hence the minus below.
    const float y = direction() == Direction::Vertical ? lineStart : at.row * (itemSize_.y + itemPadding_.y);
    PinnedPlacement::Pin(*rt, {0.0f, 1.0f}, {x, -y});
}

float LoopGridView::Measure(const LoopListItem& view) const {
    (void)view;
    return -1.0f;  // every cell has the grid's item size
}

}  // namespace host
