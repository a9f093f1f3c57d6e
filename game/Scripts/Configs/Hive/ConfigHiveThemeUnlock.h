#pragma once
// ConfigHiveThemeUnlock: how each decoration theme becomes usable in the home (text
// "ConfigHiveThemeUnlock"); Id is the decoration theme.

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

class ConfigHiveThemeUnlock : public ConfigDataTable<ConfigHiveThemeUnlockRecord> {
public:
    const ConfigHiveThemeUnlockRecord* GetThemeById(int id) const;
    // The rows whose Enable is the argument, in load order; none when there are none.
    const std::vector<const ConfigHiveThemeUnlockRecord*>* GetEnableThemes(bool enable) const;
    // A new list of the required room themes of every RoomTheme row, in row order, repeats kept.
    std::vector<int> GetAllListThemeUnlockRequires() const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
