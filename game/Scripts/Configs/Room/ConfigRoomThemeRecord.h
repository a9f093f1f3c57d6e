#pragma once
// ConfigRoomThemeRecord: one row of ConfigRoomTheme, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigIntListCache.h"
#include "game/Scripts/Configs/Room/MainColorType.h"
#include "game/Scripts/Configs/Room/RoomThemeStickerType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRoomThemeRecord {
    int Id = 0;
    std::string Name;
    std::string CompletedReward;  // item-list text of the theme reward
    RoomThemeStickerType StickerType = RoomThemeStickerType::None;
    MainColorType MainColor = MainColorType::Grey;
    std::string AllThemes;  // ";"-separated decoration theme ids

    // AllThemes as integers, read on first use.
    const std::vector<int>& GetAllDecoThemeUsed() const { return allThemes_.Get(AllThemes); }

    static std::vector<ConfigField<ConfigRoomThemeRecord>> ConfigFields();

private:
    ConfigIntListCache allThemes_;
};

}  // namespace velmo
