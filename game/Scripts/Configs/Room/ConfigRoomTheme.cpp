/*
 * Finds a room theme through a single-row index on its Id.
 */
#include "game/Scripts/Configs/Room/ConfigRoomTheme.h"

namespace velmo {

void ConfigRoomTheme::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigRoomThemeRecord* ConfigRoomTheme::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace velmo
