#pragma once
// ConfigFindout: the find-out rooms in the order the player meets them (text "ConfigFindout"). A room's map
// is loaded by its Id.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/ConfigRoomPoolTable.h"
#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigFindoutRecord {
    int Id = 0;
    std::string Name;
    std::string ShadowHexColor;
    std::string AllThemes;
    DifficultyLevelType DifficultyLevel = DifficultyLevelType::Easy;
    int Energy = 0;
    int TimeoutInSec = 0;
    int MinCoinReward = 0;
    int MaxCoinReward = 0;
    int ItemNeeded = 0;  // items the player must find
    int TotalItems = 0;
    float Difficulty = 0.0f;
    int BackgroundID = 0;

    const std::vector<int>& GetAllThemeUseInRoom() const { return allThemes_.Get(AllThemes); }

    static std::vector<ConfigField<ConfigFindoutRecord>> ConfigFields();

private:
    ConfigIntListCache allThemes_;
};

class ConfigFindout : public ConfigRoomPoolTable<ConfigFindoutRecord> {
public:
    ConfigFindout() : ConfigRoomPoolTable("ConfigFindout") {}

    // A room of the whole table; none with an error line for an empty table.
    const ConfigFindoutRecord* GetRoomRandom() const;
    // The row at a 0-based position; none outside the table.
    const ConfigFindoutRecord* GetFindoutByIndex(int index) const;
};

}  // namespace velmo
