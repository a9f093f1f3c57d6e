/*
 * Lists the saved fields of the room progress record and of each room's data within it.
 */
#include "game/Scripts/Network/Models/RoomModel.h"

namespace velmo {

// Without base fields, since the rooms are not saved one by one: a change to one room is saved
// with the whole record.
std::vector<JsonField<RoomModel::RoomData>> RoomModel::RoomData::JsonFields() {
    return {JsonMember<&RoomData::RoomId>("RoomId"),
            JsonMember<&RoomData::BestCompletedTimeSec>("BestCompletedTimeSec"),
            JsonMember<&RoomData::CompletedCount>("CompletedCount"),
            JsonMember<&RoomData::SharedCount>("SharedCount"),
            JsonMember<&RoomData::IsGetBonusCompleted>("IsGetBonusCompleted")};
}

std::vector<JsonField<RoomModel>> RoomModel::JsonFields() {
    return WithBaseFields<RoomModel>({JsonMember<&RoomModel::AllRoomDatas, RoomModel>("AllRoomDatas")});
}

}  // namespace velmo
