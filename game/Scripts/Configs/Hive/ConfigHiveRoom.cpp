#include "game/Scripts/Configs/Hive/ConfigHiveRoom.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveRoomRecord>> ConfigHiveRoomRecord::ConfigFields() {
    using R = ConfigHiveRoomRecord;
    return {Field<&R::Index>("Index"), Field<&R::Coin>("Coin"), Field<&R::Wood>("Wood")};
}

void ConfigHiveRoom::RebuildIndex() {
    RebuildIndexByField<int>("Index", false);
}

const ConfigHiveRoomRecord* ConfigHiveRoom::GetRoomByIndex(int index) const {
    return GetRecordByIndex("Index", index);
}

}  // namespace velmo
