#pragma once
// PlayerIAP: the player data hub's part for the purchases ledger (PlayerDatabase::IAP).
// The hub loads it with the other parts and reaches it only through the operations below.

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerIAP : public PlayerPart {
public:
    PlayerIAP() : PlayerPart("IAP") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Follows the purchase manager's events, when it exists; Unregister stops that.
    virtual void RegisterEventCallback();
    virtual void UnregisterEventCallback();
};

}  // namespace velmo
