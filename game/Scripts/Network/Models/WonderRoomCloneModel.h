#pragma once
// WonderRoomCloneModel: a plain copy of a wonder room's progress handed to the room screens; never saved.
// The last two fields are lower case, unlike the record's.

#include <string>

namespace velmo {

struct WonderRoomCloneModel {
    int Id = 0;
    int TimeSecond = 0;
    std::string RoomJson;
    bool IsComplete = false;
    int CurrentTurnTime = 0;
    int TotalTime = 0;
    bool IsWatchedAds = false;
    int countHint = 0;
    int countAdsTurn = 0;
};

}  // namespace velmo
