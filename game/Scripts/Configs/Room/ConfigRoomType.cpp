/*
 * Indexes the room types by Id for one row and by UnlockType for the list of types that open the
 * same way.
 */
#include "game/Scripts/Configs/Room/ConfigRoomType.h"

namespace velmo {

void ConfigRoomType::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<RoomTypeUnlockType>("UnlockType", true);
}

const ConfigRoomTypeRecord* ConfigRoomType::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigRoomTypeRecord*>* ConfigRoomType::GetListByUnlockType(
    RoomTypeUnlockType type) const {
    return GetRecordsByIndex("UnlockType", type);
}

}  // namespace velmo
