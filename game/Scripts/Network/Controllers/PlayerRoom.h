#pragma once
// PlayerRoom: the player data hub's part for the room progress: rooms, room types and room themes
// (PlayerDatabase::Room). The hub loads it with the other parts and reaches it only through the operations
// below.

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerRoom : public PlayerPart {
public:
    PlayerRoom() : PlayerPart("Room") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Starts the save of the room record; nobody waits.
    virtual host::Task<> SaveRoom();
    // The number of rooms completed at least once.
    virtual int TotalCompletedRoom() const;
    // Records a completion of the room and saves.
    virtual void CompleteRoom(int roomId, int completedTimeSec, bool isBonus, bool instantSave = true);
};

}  // namespace velmo
