#include "game/Scripts/Configs/Room/ConfigRoomType.h"

namespace velmo {

std::vector<ConfigField<ConfigRoomTypeRecord>> ConfigRoomTypeRecord::ConfigFields() {
    using R = ConfigRoomTypeRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::UnlockType>("UnlockType"),
            Field<&R::UnlockRequire>("UnlockRequire"),
            Field<&R::CompletedReward>("CompletedReward"),
            Field<&R::IconType>("IconType"),
            Field<&R::MainColor>("MainColor")};
}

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
