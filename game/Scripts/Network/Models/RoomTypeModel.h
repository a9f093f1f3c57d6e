#pragma once
// RoomTypeModel: which room types paid their reward, by room type id (saved as "RoomTypeModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct RoomTypeModel : Model<RoomTypeModel> {
    struct RoomTypeData {
        int Id = 0;
        bool GotReward = false;

        static std::vector<JsonField<RoomTypeData>> JsonFields();
    };

    std::map<std::string, RoomTypeData> AllRoomTypeDatas;

    static std::vector<JsonField<RoomTypeModel>> JsonFields();
};

}  // namespace velmo
