#pragma once
// ConfigFindout: the find-out rooms in the order the player meets them (text "ConfigFindout"). A room's map
// is loaded by its Id.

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

class ConfigFindout : public ConfigDataTable<ConfigFindoutRecord> {
public:
    using Rows = std::vector<const ConfigFindoutRecord*>;

    const ConfigFindoutRecord* GetById(int id) const;
    // The rooms of a difficulty in load order; none when there are none.
    const Rows* GetListRoomByType(DifficultyLevelType type) const;
    // Random rooms from the shared generator, of a difficulty or of the whole table; none with an error line
    // when there are none.
    const ConfigFindoutRecord* GetRoomRandomByType(DifficultyLevelType type) const;
    const ConfigFindoutRecord* GetRoomRandom() const;
    // The row at a 0-based position; none outside the table.
    const ConfigFindoutRecord* GetFindoutByIndex(int index) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
