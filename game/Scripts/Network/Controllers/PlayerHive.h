#pragma once
// PlayerHive: the player data hub's part for the home rooms and their layouts (PlayerDatabase::Hive).
// The hub loads it with the other parts and reaches it only through the operations below.

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerHive : public PlayerPart {
public:
    PlayerHive() : PlayerPart("Hive") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
};

}  // namespace velmo
