#pragma once
// LoopGridView: a virtualised grid of equal cells. A vertical grid has a fixed number of columns and
// scrolls through rows; a horizontal one has a fixed number of rows and scrolls through columns (see
// GridMapping). Like LoopListView it keeps views only for the rows (or columns) in view plus a margin and
// reuses them per template; the provider gets the item's index, row and column.
//
//   grid->SetFixedRowOrColumnCount(2);  grid->SetItemSize({300, 360});  grid->SetItemPadding({10, 10});
//   grid->InitGridView(n, [&](LoopGridView& g, int index, int row, int column) -> LoopListItem* { ... });

#include <functional>

#include "host/math/Vector2.h"
#include "host/ui/scroll/LoopScrollView.h"

namespace host {

class LoopGridView : public LoopScrollView {
public:
    using ItemProvider = std::function<LoopListItem*(LoopGridView& grid, int index, int row, int column)>;

    struct RowColumn {
        int row = 0;
        int column = 0;
    };

    // Columns of a vertical grid, rows of a horizontal one; set before initialising.
    int fixedRowOrColumnCount() const { return perLine_; }
    void SetFixedRowOrColumnCount(int count) { perLine_ = count; }
    Vector2 itemSize() const { return itemSize_; }
    void SetItemSize(Vector2 size) { itemSize_ = size; }
    // Gaps between cells (x between columns, y between rows).
    Vector2 itemPadding() const { return itemPadding_; }
    void SetItemPadding(Vector2 padding) { itemPadding_ = padding; }

    void InitGridView(int count, ItemProvider provider);

    RowColumn GetRowColumnByItemIndex(int index) const;
    // -1 outside the grid.
    int GetItemIndexByRowColumn(int row, int column) const;
    LoopListItem* GetShownItemByRowColumn(int row, int column) const;

protected:
    LoopListItem* Provide(int index) override;
    void Place(LoopListItem& view, int index, float lineStart) override;
    float Measure(const LoopListItem& view) const override;

private:
    ItemProvider provider_;
    int perLine_ = 1;
    Vector2 itemSize_{100.0f, 100.0f};
    Vector2 itemPadding_;
};

}  // namespace host
