#pragma once
// HiveModel: the player's home: how many rooms it has ("HiveModel").

#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct HiveModel : Model<HiveModel> {
    int RoomCount = 0;
    int HiveVersion = 0;

    static std::vector<JsonField<HiveModel>> JsonFields();
};

}  // namespace velmo
