#pragma once
// ConfigFindoutRecord: one row of ConfigFindout, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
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

}  // namespace velmo
