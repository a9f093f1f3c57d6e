/*
 * Decides by item kind and count whether a list can be granted, without looking at player data.
 * The kinds listed have to match the branches of PlayerDatabase::AddAResource.
 */
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"

#include <algorithm>

namespace velmo {

bool ItemGrantCheck::IsGrantableKind(ItemType type) {
    switch (type) {
        case ItemType::Coin:
        case ItemType::Gem:
        case ItemType::Energy:
        case ItemType::HintPoint:
        case ItemType::Wood:
        case ItemType::Ticket:
        case ItemType::Help:
        case ItemType::Deco:
        case ItemType::Voucher:
        case ItemType::Room:
        case ItemType::RoomType:
        case ItemType::RoomTheme:
            return true;
        default:
            return false;
    }
}

bool ItemGrantCheck::CanGrantWhole(const QLXItemList& items) {
    // The empty list is refused separately because all_of is true for it.
    return !items.empty() && std::ranges::all_of(items, [](const QLXItem& item) {
        return item.Count > 0 && IsGrantableKind(item.Type);
    });
}

}  // namespace velmo
