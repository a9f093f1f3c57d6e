#pragma once
// ConfigWonderRecord: one row of ConfigWonder, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/MainColorType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigWonderRecord {
    int Id = 0;
    std::string Name;
    std::string InsprieName;  // what the wonder is modelled on, shown on its card
    MainColorType MainColor = MainColorType::Grey;
    std::string ShadowHexColor;
    std::string AllThemes;
    int TurnTime = 0;
    int MinCoin = 0;
    int MaxCoin = 0;
    int SubCoinPerSecond = 0;
    std::string RewardCompleted;  // item-list text
    int BackgroundID = 0;

    const std::vector<int>& GetAllThemes() const { return allThemes_.Get(AllThemes); }

    static std::vector<ConfigField<ConfigWonderRecord>> ConfigFields();

private:
    ConfigIntListCache allThemes_;
};

}  // namespace velmo
