#pragma once
// ConfigHiveThemeUnlock: how each decoration theme becomes usable in the home (text
// "ConfigHiveThemeUnlock"); Id is the decoration theme.

#include <vector>

#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlockRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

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
