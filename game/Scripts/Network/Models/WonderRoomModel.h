#pragma once
// WonderRoomModel: the progress of one daily wonder room (saved as "WonderRoomModel" and the wonder id).
// It never goes to the cloud.

#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct WonderRoomModel : Model<WonderRoomModel> {
    int Id = 0;
    int TimeSecond = 0;
    std::string RoomJson;
    bool IsComplete = false;
    int CurrentTurnTime = 0;
    int TotalTime = 0;
    bool IsWatchedAds = false;
    int CountHint = 0;
    int CountAdsTurn = 0;

    static std::vector<JsonField<WonderRoomModel>> JsonFields();
};

}  // namespace velmo
