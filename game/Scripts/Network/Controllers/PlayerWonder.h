#pragma once
// PlayerWonder: the player data hub's part for the wonder room progress (PlayerDatabase::Wonder).
// The hub loads it with the other parts and reaches it only through the operations below.

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerWonder : public PlayerPart {
public:
    PlayerWonder() : PlayerPart("Wonder") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
};

}  // namespace velmo
