#pragma once
// RoomThemeModel: which room themes paid their reward, by room theme id (saved as "RoomThemeModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct RoomThemeModel : Model<RoomThemeModel> {
    struct RoomThemeData {
        int Id = 0;
        bool GotReward = false;

        static std::vector<JsonField<RoomThemeData>> JsonFields();
    };

    std::map<std::string, RoomThemeData> AllRoomThemeDatas;

    static std::vector<JsonField<RoomThemeModel>> JsonFields();
};

}  // namespace velmo
