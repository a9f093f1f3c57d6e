#pragma once
// PlayerInventory: the player data hub's part for the decorations the player owns, by decoration id
// (PlayerDatabase::Inventory). Every change is saved at once.

#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerInventory : public PlayerPart {
public:
    PlayerInventory() : PlayerPart("Inventory") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    // The count of id, 0 when there is no entry.
    virtual int GetItemCount(const std::string& id) const;
    // False for a quantity of 0 or less, and for a take above the held count, changing nothing.
    virtual bool AddItem(const std::string& id, int quantity, bool instantSave = true,
                         bool isAddNewGachaItem = false);
    virtual bool SubItem(const std::string& id, int quantity, bool instantSave = true);
};

}  // namespace velmo
