#pragma once
// ItemGrantCheck: whether the data hub can hand over a whole item list. Screens that take a price for a
// list check it first, so the player is never charged for a grant the hub would refuse half-way.
//
//   if (!ItemGrantCheck::CanGrantWhole(items)) return;   // nothing taken

#include "game/Scripts/Common/QLXItem.h"

namespace velmo {

class ItemGrantCheck {
public:
    // Not empty, every item of a kind PlayerDatabase::AddAResource grants, every count above 0.
    static bool CanGrantWhole(const QLXItemList& items);
    static bool IsGrantableKind(ItemType type);
};

}  // namespace velmo
