/*
 * Checks the positions of list items that may differ in size: where each starts and ends, which
 * item holds a position and which are in view. Most tests start from equal sizes made by Uniform()
 * and then change single items, so the expected numbers can be worked out by hand.
 */
#include "host/ui/scroll/ListExtents.h"

#include <gtest/gtest.h>

namespace host {
namespace {

ListExtents Uniform(int count, float size, float spacing = 0.0f) {
    ListExtents e;
    e.SetSpacing(spacing);
    e.SetCount(count, size);
    return e;
}

TEST(ListExtents, ItemsFollowEachOtherWithTheGapBetween) {
    ListExtents e = Uniform(4, 100, 10);
    EXPECT_EQ(e.start(0), 0);
    // Three items and three gaps come before it: 3 * (100 + 10). The total of 430 has no gap after
    // the last item.
    EXPECT_EQ(e.start(3), 330);
    EXPECT_EQ(e.end(3), 430);
    EXPECT_EQ(e.total(), 430);
    EXPECT_EQ(Uniform(0, 100, 10).total(), 0);
}

TEST(ListExtents, ASizeChangeMovesOnlyTheItemsAfterIt) {
    ListExtents e = Uniform(10000, 100);
    // The item grows by 180. Its own start stays at 300, and every later start moves by 180.
    e.SetSize(3, 280);
    EXPECT_EQ(e.start(3), 300);
    EXPECT_EQ(e.start(4), 580);
    EXPECT_EQ(e.start(9999), 999900 + 180);
    EXPECT_EQ(e.total(), 1000000 + 180);
    e.SetSize(3, -5);  // no negative sizes
    EXPECT_EQ(e.size(3), 0);
    e.SetSize(10000, 50);  // out of range: ignored
    EXPECT_EQ(e.total(), 1000000 - 100);
}

TEST(ListExtents, ANewCountKeepsTheSizesOfTheItemsThatStay) {
    ListExtents e = Uniform(3, 100);
    e.SetSize(1, 40);
    // The size of 60 goes only to the new items 3 and 4.
    e.SetCount(5, 60);
    EXPECT_EQ(e.size(1), 40);
    EXPECT_EQ(e.size(4), 60);
    EXPECT_EQ(e.total(), 100 + 40 + 100 + 60 + 60);
    e.ResetSizes(10);
    EXPECT_EQ(e.total(), 50);
}

TEST(ListExtents, IndexAtFindsTheItemHoldingAPositionGapsIncluded) {
    ListExtents e = Uniform(5, 100, 20);
    struct Case {
        float position;
        int index;
    };
    // Items start every 120, so 110 lies in the gap after item 0 and counts as item 0. Positions
    // before the list give the first item, and those past the end the last.
    for (const Case& c : {Case{-30, 0}, Case{0, 0}, Case{99, 0}, Case{110, 0}, Case{120, 1}, Case{479, 3},
                          Case{480, 4}, Case{5000, 4}}) {
        EXPECT_EQ(e.IndexAt(c.position), c.index) << c.position;
    }
}

TEST(ListExtents, VisibleRangeCoversTheViewportAndTheMargin) {
    ListExtents e = Uniform(10000, 100);
    // Item 50 now covers 5000..5400. With the margin, the third case looks at 4900..5300 and so
    // meets items 49 and 50; the fourth looks at 5400..5700 and stops before item 54. A last index
    // below the first means an empty range.
    e.SetSize(50, 400);
    struct Case {
        float offset, viewport, margin;
        int first, last;
    };
    for (const Case& c : {
             Case{0, 300, 0, 0, 2},        // ends exactly at item 3's start: not shown
             Case{0, 300, 50, 0, 3},       // the margin pulls item 3 in
             Case{4950, 300, 50, 49, 50},  // item 50 is 400 tall and fills the rest
             Case{5400, 300, 0, 51, 53},   // after the tall item
             Case{-1000, 300, 0, 0, -1},   // wholly before the list
         }) {
        const auto r = e.VisibleRange(c.offset, c.viewport, c.margin);
        EXPECT_EQ(r.first, c.first) << c.offset;
        EXPECT_EQ(r.last, c.last) << c.offset;
    }
    EXPECT_TRUE(ListExtents().VisibleRange(0, 300, 50).empty());
}

}  // namespace
}  // namespace host
