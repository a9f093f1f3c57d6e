#pragma once
// PlayerFindout: the player's place in the find-out mode, one saved record. Levels 1 to N - 1 play the
// find-out rows in table order; level N, the last, plays a row picked at random at every ask.
//
//   int roomId = database.Findout().GetCurrentFindoutIndex();
//   database.Findout().CompleteFindout();   // one level per win, never past N
//
// N is the row count read at the call. A level stored above N (a save made with a longer table) reads as
// N. A record that failed to load is not held: level 1 is read and changes are refused (PlayerPart).

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/FindoutModel.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerFindout : public PlayerPart {
public:
    PlayerFindout() : PlayerPart("Findout") {}

    host::Task<> Init() override;
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Starts the save; nobody waits for it.
    host::Task<> SaveFindout();

    int GetCurrentLevel() const;
    // The find-out room id played at a level; 0 with an error line for an empty table.
    int GetFindoutIndex(int level) const;
    int GetCurrentFindoutIndex() const;
    void CompleteFindout();
    // In memory only; refuses levels below 1 and above N.
    bool SetLevel(int level);

    bool IsLockedFindout() const { return false; }
    void UnlockFindout();
    // Unlocks the mode the first time the first challenge day is done; true when it did.
    bool IniNotiFindoutByChallenge();
    bool IniNotiFindoutByRoomTheme() const { return false; }

    int GetEnergyCost(int roomId) const;

private:
    static int RowCount();

    FindoutModel model_;
    bool held_ = false;  // model_ was read from the store (or made new for a missing entry)
};

}  // namespace velmo
