/*
 * Finds a home room's price row through a single-row index on the Index column.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveRoom.h"

namespace velmo {

void ConfigHiveRoom::RebuildIndex() {
    RebuildIndexByField<int>("Index", false);
}

const ConfigHiveRoomRecord* ConfigHiveRoom::GetRoomByIndex(int index) const {
    return GetRecordByIndex("Index", index);
}

}  // namespace velmo
