/*
 * Indexes the theme rows by Id and by Enable, and gathers the room themes that RoomTheme rows
 * require.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlock.h"

namespace velmo {

void ConfigHiveThemeUnlock::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<bool>("Enable", true);
}

const ConfigHiveThemeUnlockRecord* ConfigHiveThemeUnlock::GetThemeById(int id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigHiveThemeUnlockRecord*>* ConfigHiveThemeUnlock::GetEnableThemes(
    bool enable) const {
    return GetRecordsByIndex("Enable", enable);
}

// Enable is not consulted, so unlisted rows contribute too. RoomTheme rows requiring "1;2" and
// "2;3" give 1, 2, 2, 3.
std::vector<int> ConfigHiveThemeUnlock::GetAllListThemeUnlockRequires() const {
    std::vector<int> all;
    for (const ConfigHiveThemeUnlockRecord& row : Records()) {
        if (row.UnlockType != HiveThemeUnlockType::RoomTheme) continue;
        const std::vector<int>& required = row.ListRoomThemeUnlockRequires();
        all.insert(all.end(), required.begin(), required.end());
    }
    return all;
}

}  // namespace velmo
