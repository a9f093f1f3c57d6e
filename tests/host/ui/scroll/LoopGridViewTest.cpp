/*
 * Tests a grid that builds views only for the cells in or near its viewport. The fixture sets up
 * the scroll view and cell sizes, then Init() passes the item count and a provider that records
 * each request and returns a view from the pool. Tests scroll by offset, by drag or by item index,
 * and check which items have views and where they stand. Settings such as direction and cells per
 * line are made before Init().
 */
#include "host/ui/scroll/LoopGridView.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

// Three columns of 120 x 100 cells with 10 px gaps, in a 400 x 300 viewport.
class LoopGrid : public testing::ScrollTest {
public:
    LoopGrid() {
        RegisterRow("Cell", {120, 100});
        scroll = MakeScroll(canvas->transform(), 0, 0, 400, 300);
        // Without inertia a drag leaves the offset exactly where the pointer let go, so it can be
        // compared with a fixed number.
        scroll->SetInertia(false);
        scroll->SetHorizontal(false);
        grid = scroll->gameObject()->AddComponent<LoopGridView>();
        // Counts columns while the grid scrolls vertically, and rows once it is horizontal.
        grid->SetFixedRowOrColumnCount(3);
        grid->SetItemSize({120, 100});
        grid->SetItemPadding({10, 10});
        grid->SetMargin(0);
    }
    void Init(int count) {
        grid->InitGridView(count, [this](LoopGridView& g, int index, int row, int column) -> LoopListItem* {
            asked.emplace_back(index, row, column);
            return g.NewListViewItem("Cell");
        });
    }
    ScrollRect* scroll;
    LoopGridView* grid;
    std::vector<std::tuple<int, int, int>> asked;
};

TEST_F(LoopGrid, TheProviderGetsEachItemsRowAndColumn) {
    Init(10);
    // Rows 0..2 fit in 300 (row 2 starts at 220).
    EXPECT_EQ(asked, (std::vector<std::tuple<int, int, int>>{{0, 0, 0},
                                                             {1, 0, 1},
                                                             {2, 0, 2},
                                                             {3, 1, 0},
                                                             {4, 1, 1},
                                                             {5, 1, 2},
                                                             {6, 2, 0},
                                                             {7, 2, 1},
                                                             {8, 2, 2}}));
    EXPECT_EQ(grid->GetRowColumnByItemIndex(7).row, 2);
    EXPECT_EQ(grid->GetRowColumnByItemIndex(7).column, 1);
    // Item 9 stands alone in row 3.
    EXPECT_EQ(grid->GetItemIndexByRowColumn(3, 0), 9);
    EXPECT_EQ(grid->GetItemIndexByRowColumn(3, 1), -1);  // past the count
}

TEST_F(LoopGrid, CellsStandInTheirRowsAndColumns) {
    Init(10);
    RectTransform* cell = grid->GetShownItemByRowColumn(2, 1)->rectTransform();
    // One column across is 120 + 10 and two rows down are 2 * (100 + 10), negative because y
    // points up.
    EXPECT_EQ(cell->anchoredPosition(), Vector2(130, -220));
    EXPECT_EQ(grid->GetShownItemByItemIndex(7)->row(), 2);
    EXPECT_EQ(grid->GetShownItemByItemIndex(7)->column(), 1);
    // Ten items need four rows; the last has its full height even with one cell.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 4 * 100 + 3 * 10);
}

TEST_F(LoopGrid, OnlyTheRowsInViewHaveViewsAndTheyAreReused) {
    Init(3000);
    // Steps of 45 are less than a row, so the grid passes through offsets where rows are partly in
    // view.
    for (float offset = 0; offset < 11000; offset += 45) {
        grid->SetScrollOffset(offset);
        Frame();
    }
    // A row takes 110 with its gap, so a 300 high view touches at most four rows, which makes
    // twelve cells.
    EXPECT_LE(grid->builtItemCount(), 12);
    EXPECT_LE(grid->pool().created(), 12);
    // Views are kept by whole rows, so the first shown item begins a row.
    EXPECT_EQ(grid->firstShownItemIndex() % 3, 0);
}

TEST_F(LoopGrid, ALastRowThatFillsUpGetsItsNewCells) {
    Init(4);
    EXPECT_EQ(grid->lastShownItemIndex(), 3);
    // Row 1 was already in view with only item 3, so it must gain cells 4 and 5 without any
    // scrolling.
    grid->SetListItemCount(6, false);
    EXPECT_EQ(grid->lastShownItemIndex(), 5);
    EXPECT_NE(grid->GetShownItemByRowColumn(1, 2), nullptr);
}

TEST_F(LoopGrid, VerticalScrollingCanBeSwitchedOffAndOn) {
    Init(60);
    grid->SetScrollEnabled(false);
    Drag({200, 20}, {200, 220});
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 0);
    grid->SetScrollEnabled(true);
    Drag({200, 20}, {200, 220});
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 200);
    // Row 1 covers 110..210, so at offset 200 its last 10 pixels are still in view.
    EXPECT_EQ(grid->firstShownItemIndex(), 3);  // row 0 ends at 100
}

TEST_F(LoopGrid, MovingToAnItemBringsItsRowToTheTop) {
    Init(300);
    grid->MovePanelToItemIndex(31, 0);  // row 10
    // Ten rows of 110 lie above it. The first shown item is 30, the start of the row, not 31.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 1100);
    EXPECT_EQ(grid->firstShownItemIndex(), 30);
}

TEST_F(LoopGrid, AHorizontalGridFillsColumnsAndScrollsSideways) {
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    grid->SetDirection(LoopScrollView::Direction::Horizontal);
    grid->SetFixedRowOrColumnCount(2);  // rows
    Init(40);
    // Columns of 120 + 10: 0..2 fit in 400 (column 3 starts at 390, inside the view).
    EXPECT_EQ(grid->lastShownItemIndex(), 7);
    EXPECT_EQ(grid->GetShownItemByRowColumn(1, 2)->rectTransform()->anchoredPosition(), Vector2(260, -110));
    Drag({350, 150}, {90, 150});
    // A drag of 260 to the left is two columns of 130, so column 2 comes first and begins with
    // item 4.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 260);
    EXPECT_EQ(grid->firstShownItemIndex(), 4);
}

}  // namespace
}  // namespace host
