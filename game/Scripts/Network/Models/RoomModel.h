#pragma once
// RoomModel: the player's progress in every room played, by room id (saved as "RoomModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct RoomModel : Model<RoomModel> {
    struct RoomData {
        int RoomId = 0;
        int BestCompletedTimeSec = 0;
        int CompletedCount = 0;
        int SharedCount = 0;
        int IsGetBonusCompleted = 0;  // 0 or 1

        static std::vector<JsonField<RoomData>> JsonFields();
    };

    std::map<std::string, RoomData> AllRoomDatas;

    static std::vector<JsonField<RoomModel>> JsonFields();
};

}  // namespace velmo
