/*
 * Runs a table of item lists through the whole-list grant check and compares each answer with the
 * expected one, calling nothing that grants.
 */
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ItemGrantCheck, AListIsGrantableWholeOnlyWhenNotEmptyOfGrantedKindsAndPositiveCounts) {
    const struct {
        QLXItemList items;
        // One bad entry refuses the whole list: 5 of "2" would pass alone, but -3 of "1" beside it
        // turns the answer false.
        bool whole;
    } cases[] = {
        {{}, false},
        {{QLXItem("1", 1000)}, true},
        {{QLXItem("2", 5), QLXItem("3", 20), QLXItem("4", 2), QLXItem("13", 3)}, true},
        {{QLXItem("1", 0)}, false},
        {{QLXItem("2", 5), QLXItem("1", -3)}, false},
        {{QLXItem("17", 1)}, false},                          // names no item
        {{QLXItem(ItemType::Shop, "9", 1)}, false},           // an icon kind
        {{QLXItem("1", 10), QLXItem(ItemType::None, "x", 1)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemGrantCheck::CanGrantWhole(c.items), c.whole);
}

}  // namespace
}  // namespace velmo
