/*
 * Keeps two counts by decoration id, the working stock and the shopping list, in step with what is
 * placed and taken out. Setup must run first in each edit. AddToRoom and RemoveFromRoom mirror
 * each other, and the changes are reported as differences against the player's inventory, which is
 * read afresh at each call.
 */
#include "game/Scripts/Hive/HiveEditRecording.h"

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Debug.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

namespace velmo {

namespace {

int HeldCount(const std::string& id) {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    return db ? db->Inventory().GetItemCount(id) : 0;
}

}  // namespace

void HiveEditRecording::Setup() {
    _totalShoppingCount = 0;
    _dicShopping.clear();
    _dicRealtimeInventory.clear();
    if (const PlayerDatabase* db = PlayerDatabase::Instance())
        for (const auto& [id, count] : db->Inventory().ReadOnlyAllItems()) _dicRealtimeInventory[id] = count;
}

void HiveEditRecording::AddToRoom(int decoId) {
    const std::string id = std::to_string(decoId);
    const auto stock = _dicRealtimeInventory.find(id);
    // With 1 in stock, three placements give stock 0, shopping 2 and total 2.
    if (stock != _dicRealtimeInventory.end() && stock->second > 0) {
        --stock->second;
        return;
    }
    ++_dicShopping[id];
    SetTotalShoppingCount(_totalShoppingCount + 1);
}

void HiveEditRecording::RemoveFromRoom(int decoId) {
    const std::string id = std::to_string(decoId);
    const auto shopping = _dicShopping.find(id);
    // Undoing those three placements runs shopping from 2 to 0 and then stock back to 1. The entry
    // stays in the map at 0, and GetShoppingItems leaves it out.
    if (shopping != _dicShopping.end() && shopping->second > 0) {
        --shopping->second;
        SetTotalShoppingCount(_totalShoppingCount - 1);
        return;
    }
    // An id absent from the working stock gets a new entry that starts at 0 and becomes 1.
    ++_dicRealtimeInventory[id];
}

void HiveEditRecording::RemoveTreeFromRoom(Deco& deco) {
    const auto book = [this](const Deco* one) {
        if (const auto info = one->ParseInfo<HiveDecoInfo>())
            RemoveFromRoom(info->Id);
        else
            host::Debug::LogError("HiveEditRecording: a decoration without info cannot be booked back");
    };
    book(&deco);
    for (const Deco* below : deco.GetAllChilds()) book(below);
}

int HiveEditRecording::GetRealtimeInventoryItemCount(int decoId) const {
    const auto stock = _dicRealtimeInventory.find(std::to_string(decoId));
    return stock == _dicRealtimeInventory.end() ? 0 : stock->second;
}

HiveEditRecording::ItemCounts HiveEditRecording::GetShoppingItems() const {
    ItemCounts items;
    for (const auto& [id, count] : _dicShopping)
        if (count >= 1) items[id] = count;
    return items;
}

void HiveEditRecording::GetChangedInventoryItems(ItemCounts& removed, ItemCounts& stored) const {
    removed = GetRemovedFromInventoryItems();
    stored = GetStoredToInventoryItems();
}

HiveEditRecording::ItemCounts HiveEditRecording::GetRemovedFromInventoryItems() const {
    ItemCounts removed;
    // Held 5 with 3 left in the working stock gives -2, so 2 are removed. An id used up keeps its
    // entry at 0 and is still compared.
    for (const auto& [id, count] : _dicRealtimeInventory)
        if (const int diff = count - HeldCount(id); diff < 0) removed[id] = -diff;
    return removed;
}

HiveEditRecording::ItemCounts HiveEditRecording::GetStoredToInventoryItems() const {
    ItemCounts stored;
    for (const auto& [id, count] : _dicRealtimeInventory)
        if (const int diff = count - HeldCount(id); diff > 0) stored[id] = diff;
    return stored;
}

void HiveEditRecording::SetTotalShoppingCount(int value) {
    // Stored before the event, so listeners read the new total.
    _totalShoppingCount = value;
    OnShoppingCountChange.Invoke();
}

}  // namespace velmo
