#pragma once
// PlayerTutorial: the player data hub's part for the tutorial big steps the player has finished
// (PlayerDatabase::Tutorial). Every change is saved at once.

#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerTutorial : public PlayerPart {
public:
    PlayerTutorial() : PlayerPart("Tutorial") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    virtual host::Task<> Save();

    // Follows the tutorial engine's events, when it exists; Unregister stops that.
    virtual void RegisterEventCallback();
    virtual void UnregisterEventCallback();

    // Records a finished big step by name and saves; an empty name is ignored.
    virtual void FinishBigStep(const std::string& bigStep);
};

}  // namespace velmo
