#pragma once
// PlayerInventory: the player data hub's part for the decorations the player owns, counted by decoration
// id (PlayerDatabase::Inventory). An entry is made by the first add and stays at 0. Every change is saved
// at once and raises OnInventoryChange once per changed entry.
//
//   inventory.AddItem("1000000", 1, true, /*isAddNewGachaItem*/ true);
//   inventory.SubtractMultiItems({{"1000000", 1}, {"1000004", 2}});  // all or nothing
//
// The map operations check the whole map before they change anything, so a refused home edit leaves no
// half-applied counts behind.

#include <map>
#include <optional>
#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerInventory : public PlayerPart {
public:
    using ItemCounts = std::map<std::string, int>;

    PlayerInventory() : PlayerPart("Inventory") {}

    // (item id, new count, whether the caller said it is a newly won decoration).
    host::Event<std::string, int, bool> OnInventoryChange;

    host::Task<> Init() override;
    // The stored record, a new empty one when there is none, none when the entry cannot be read.
    host::Task<std::optional<InventoryModel>> Load();
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    // Every entry of the current record (empty before the load); the same map across reloads.
    const ItemCounts& ReadOnlyAllItems() const { return model_.AllItems; }

    // The count of id, 0 when there is no entry.
    virtual int GetItemCount(const std::string& id) const;
    // False for a quantity of 0 or less, and for a take above the held count, changing nothing.
    // instantSave is not consulted: every change is saved.
    virtual bool AddItem(const std::string& id, int quantity, bool instantSave = true,
                         bool isAddNewGachaItem = false);
    // Whether AddItem would take that quantity now (the record is loaded, the count stays within an int).
    bool CanAddItem(const std::string& id, int quantity) const;
    virtual bool SubItem(const std::string& id, int quantity, bool instantSave = true);
    // Adds every entry (0 keeps or makes it); false, changing nothing, when any count is negative.
    bool AddMultiItems(const ItemCounts* items);
    bool AddMultiItems(const ItemCounts& items) { return AddMultiItems(&items); }
    // Takes every entry; false, changing nothing, for a null map or when any count is negative or above
    // what is held.
    bool SubtractMultiItems(const ItemCounts* items);
    bool SubtractMultiItems(const ItemCounts& items) { return SubtractMultiItems(&items); }

private:
    InventoryModel model_;
    bool held_ = false;  // model_ was read from the store (or made new for a missing entry)
};

}  // namespace velmo
