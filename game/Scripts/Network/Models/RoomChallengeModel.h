#pragma once
// RoomChallengeModel: the daily room challenges: the level reached, the day drawn, the milestones claimed
// since the draw and today's rooms in the order they were drawn (saved as "RoomChallenge").

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct RoomChallengeModel : Model<RoomChallengeModel> {
    struct RoomChallengeData {
        int ID = 0;
        std::string Mode;
        std::string LimitMode;
        int AmountDeco = 0;
        int AmountShadow = 0;
        std::string Difficult;
        bool IsCompleted = false;
        bool IsGetBonusCompleted = false;
        bool IsShared = false;
        int TimeCompleted = 0;  // seconds

        static std::vector<JsonField<RoomChallengeData>> JsonFields();
    };

    int Level = 0;
    int CurrentDay = 0;  // UTC day number
    std::vector<int> ListIndexRoomReceived;
    // Room id to its challenge, in draw order.
    nlohmann::ordered_map<std::string, RoomChallengeData> DictRoomChallenge;

    static std::vector<JsonField<RoomChallengeModel>> JsonFields();
};

}  // namespace velmo
