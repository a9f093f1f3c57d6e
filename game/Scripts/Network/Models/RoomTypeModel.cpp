/*
 * Lists the saved fields of the room type record and of its rows; only the record has base fields,
 * so rows are saved together.
 */
#include "game/Scripts/Network/Models/RoomTypeModel.h"

namespace velmo {

// GotReward is the stored fact; RoomTypeStatus is derived and has no field here.
std::vector<JsonField<RoomTypeModel::RoomTypeData>> RoomTypeModel::RoomTypeData::JsonFields() {
    return {JsonMember<&RoomTypeData::Id>("Id"), JsonMember<&RoomTypeData::GotReward>("GotReward")};
}

std::vector<JsonField<RoomTypeModel>> RoomTypeModel::JsonFields() {
    return WithBaseFields<RoomTypeModel>(
        {JsonMember<&RoomTypeModel::AllRoomTypeDatas, RoomTypeModel>("AllRoomTypeDatas")});
}

}  // namespace velmo
