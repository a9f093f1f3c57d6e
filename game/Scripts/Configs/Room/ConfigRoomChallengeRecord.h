#pragma once
// ConfigRoomChallengeRecord: one row of ConfigRoomChallenge, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRoomChallengeRecord {
    int Id = 0;
    std::string Name;
    std::string ShadowHexColor;
    std::string AllThemes;
    DifficultyLevelType DifficultyLevel = DifficultyLevelType::Easy;
    int Energy = 0;
    int TimeoutInSec = 0;
    int MinCoinReward = 0;
    int MaxCoinReward = 0;
    int LostCoinPerSecond = 0;  // an int here, a float in ConfigRoomRecord
    int BackgroundID = 0;

    const std::vector<int>& GetAllThemeUseInRoom() const { return allThemes_.Get(AllThemes); }

    static std::vector<ConfigField<ConfigRoomChallengeRecord>> ConfigFields();

private:
    ConfigIntListCache allThemes_;
};

}  // namespace velmo
