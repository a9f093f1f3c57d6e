/*
 * Checks the arithmetic between an item index and its row and column, for grids that fill by rows
 * or by columns, with -1 standing for a cell that has no item.
 */
#include "host/ui/scroll/GridMapping.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(GridMapping, AVerticalGridFillsRowsLeftToRight) {
    const GridMapping g(GridMapping::Flow::Rows, 3);
    struct Case {
        int index, row, column;
    };
    // With three per row, index 7 is 2 * 3 + 1: row 2, column 1.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 0}, Case{7, 2, 1}}) {
        EXPECT_EQ(g.RowOf(c.index), c.row) << c.index;
        EXPECT_EQ(g.ColumnOf(c.index), c.column) << c.index;
        EXPECT_EQ(g.IndexOf(c.row, c.column), c.index) << c.index;
    }
}

TEST(GridMapping, AHorizontalGridFillsColumnsTopToBottom) {
    const GridMapping g(GridMapping::Flow::Columns, 2);
    // With two per column, 5 is 2 * 2 + 1: column 2, row 1.
    EXPECT_EQ(g.RowOf(5), 1);
    EXPECT_EQ(g.ColumnOf(5), 2);
    EXPECT_EQ(g.IndexOf(1, 2), 5);
}

TEST(GridMapping, TheLastLineMayBeShortAndCellsPastTheCountAreNone) {
    const GridMapping g(GridMapping::Flow::Rows, 3);
    EXPECT_EQ(g.LineCount(10), 4);
    EXPECT_EQ(g.LineCount(0), 0);
    EXPECT_EQ(g.ItemsInLine(3, 10), 1);
    EXPECT_EQ(g.ItemsInLine(4, 10), 0);
    // This cell would be index 10, one past the last of ten items.
    EXPECT_EQ(g.IndexOf(3, 1, 10), -1);
    // Without the column check this would pass for index 3, which is cell (1, 0).
    EXPECT_EQ(g.IndexOf(0, 3), -1);
    EXPECT_EQ(g.IndexOf(-1, 0), -1);
    EXPECT_EQ(GridMapping(GridMapping::Flow::Rows, 0).perLine(), 1);
}

}  // namespace
}  // namespace host
