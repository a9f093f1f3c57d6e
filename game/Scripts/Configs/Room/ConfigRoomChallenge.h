#pragma once
// ConfigRoomChallenge: the pool of daily challenge rooms (text "ConfigRoomChallenge"), drawn by difficulty.
// The columns are a subset of the room record's, in the same meanings.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/ConfigRoomPoolTable.h"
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

class ConfigRoomChallenge : public ConfigRoomPoolTable<ConfigRoomChallengeRecord> {
public:
    ConfigRoomChallenge() : ConfigRoomPoolTable("ConfigRoomChallenge") {}
};

}  // namespace velmo
