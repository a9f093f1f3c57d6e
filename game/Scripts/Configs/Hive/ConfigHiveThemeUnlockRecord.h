#pragma once
// ConfigHiveThemeUnlockRecord: one row of ConfigHiveThemeUnlock, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Hive/HiveThemeUnlockType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigHiveThemeUnlockRecord {
    int Id = 0;
    float DecoPriceFactor = 0.0f;
    bool Enable = false;  // listed in the home editor
    HiveThemeUnlockType UnlockType = HiveThemeUnlockType::None;
    std::string UnlockRequire;  // ";"-separated room theme ids that open a RoomTheme row

    // UnlockRequire as integers, read on first use.
    const std::vector<int>& ListRoomThemeUnlockRequires() const { return unlockRequire_.Get(UnlockRequire); }

    static std::vector<ConfigField<ConfigHiveThemeUnlockRecord>> ConfigFields();

private:
    ConfigIntListCache unlockRequire_;
};

}  // namespace velmo
