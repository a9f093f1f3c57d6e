#pragma once
// PlayerSocial: the player data hub's part for the social follow rewards (PlayerDatabase::Social).
// The hub loads it with the other parts and reaches it only through the operations below.

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerSocial : public PlayerPart {
public:
    PlayerSocial() : PlayerPart("Social") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
};

}  // namespace velmo
