#pragma once
// HiveEditRecording: the ledger of one edit of a home room. It holds a working copy of the player's
// decoration inventory and the shopping list of decorations placed beyond what the player owns; nothing
// reaches the player's data until the edit is applied. Decorations count by id (their decimal text),
// whatever their colour; a whole group costs one of its deco id.
//
//   recording->Setup();              // the inventory copied, the shopping list empty
//   recording->AddToRoom(1001001);   // from stock while there is some, else onto the shopping list
//   recording->RemoveFromRoom(1001001);
//   PlayerInventory::ItemCounts removed, stored;
//   recording->GetChangedInventoryItems(removed, stored);
//
// Taking prefers owned stock and giving back prefers the shopping list, so the shopping list always
// holds the fewest decorations that must be bought.

#include <map>
#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"

namespace velmo {

class Deco;

class HiveEditRecording : public host::Behaviour {
public:
    using ItemCounts = std::map<std::string, int>;

    // Raised when the shopping total changes (the edit view's counter listens).
    host::Event<> OnShoppingCountChange;

    // A new ledger: the total 0 (without the event), both maps cleared, the working stock a copy of the
    // player's inventory (empty without player data).
    void Setup();
    // One decoration of the id placed in the room.
    void AddToRoom(int decoId);
    // One decoration of the id taken out of the room.
    void RemoveFromRoom(int decoId);
    // The decoration and every one standing or hanging on it taken out, each booked once (a decoration
    // without info is logged and skipped).
    void RemoveTreeFromRoom(Deco& deco);

    // The working stock of the id, 0 when absent.
    int GetRealtimeInventoryItemCount(int decoId) const;
    // Every shopping entry of 1 or more.
    ItemCounts GetShoppingItems() const;
    // The working stock against the player's inventory: what the edit gives back (stored) and what it
    // takes out (removed), each a positive count by id.
    void GetChangedInventoryItems(ItemCounts& removed, ItemCounts& stored) const;
    ItemCounts GetRemovedFromInventoryItems() const;
    ItemCounts GetStoredToInventoryItems() const;

    int TotalShoppingCount() const { return _totalShoppingCount; }
    // Stores the total and raises OnShoppingCountChange.
    void SetTotalShoppingCount(int value);

private:
    ItemCounts _dicRealtimeInventory;
    ItemCounts _dicShopping;
    int _totalShoppingCount = 0;
};

}  // namespace velmo
