#pragma once
// ConfigRoomRecord: one row of ConfigRoom, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "game/Scripts/Configs/Room/FillShadowPlayMode.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRoomRecord {
    int Id = 0;
    std::string Name;
    int TypeId = 0;
    int ThemeId = 0;
    std::string ShadowHexColor;  // silhouette colour; white when empty
    std::string AllThemes;       // ";"-separated decoration theme ids whose atlases the room needs
    DifficultyLevelType DifficultyLevel = DifficultyLevelType::Easy;
    int Energy = 0;
    int TimeoutInSec = 0;
    int MinCoinReward = 0;
    int MaxCoinReward = 0;
    float LostCoinPerSecond = 0.0f;  // a float here, an int in ConfigRoomChallengeRecord
    FillShadowPlayMode PlayMode = FillShadowPlayMode::Normal;
    int DecoEachTurn = 0;
    int ShadowEachTurn = 0;
    int BackgroundID = 0;

    // AllThemes as integers, read on first use.
    const std::vector<int>& GetAllThemeUseInRoom() const { return allThemes_.Get(AllThemes); }

    static std::vector<ConfigField<ConfigRoomRecord>> ConfigFields();

private:
    ConfigIntListCache allThemes_;
};

}  // namespace velmo
