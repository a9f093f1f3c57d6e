/*
 * Lists the saved fields of the theme record and of the rows in its map, which share the record's
 * single entry and Version.
 */
#include "game/Scripts/Network/Models/RoomThemeModel.h"

namespace velmo {

// Id is stored in the row as well as in the map key.
std::vector<JsonField<RoomThemeModel::RoomThemeData>> RoomThemeModel::RoomThemeData::JsonFields() {
    return {JsonMember<&RoomThemeData::Id>("Id"), JsonMember<&RoomThemeData::GotReward>("GotReward")};
}

std::vector<JsonField<RoomThemeModel>> RoomThemeModel::JsonFields() {
    return WithBaseFields<RoomThemeModel>(
        {JsonMember<&RoomThemeModel::AllRoomThemeDatas, RoomThemeModel>("AllRoomThemeDatas")});
}

}  // namespace velmo
