#pragma once
// PlayerEnergy: the player data hub's part for the energy and its regeneration (PlayerDatabase::Energy).
// The hub loads it with the other parts and reaches it only through the operations below.

#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerEnergy : public PlayerPart {
public:
    PlayerEnergy() : PlayerPart("Energy") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();
    virtual bool IsEnoughEnergy(int amount) const;
    // False for a value of 0 or less and for a take above what is held, changing nothing.
    virtual bool AddEnergy(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractEnergy(int value, const std::string& sink, bool instantSave = true);
};

}  // namespace velmo
