#pragma once
// ConfigRoomTypeRecord: one row of ConfigRoomType, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Room/IconType.h"
#include "game/Scripts/Configs/Room/MainColorType.h"
#include "game/Scripts/Configs/Room/RoomTypeUnlockType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRoomTypeRecord {
    int Id = 0;
    std::string Name;
    RoomTypeUnlockType UnlockType = RoomTypeUnlockType::None;
    int UnlockRequire = 0;        // completed rooms needed before the type opens
    std::string CompletedReward;  // item-list text
    velmo::IconType IconType = velmo::IconType::Chandelier;
    MainColorType MainColor = MainColorType::Grey;

    static std::vector<ConfigField<ConfigRoomTypeRecord>> ConfigFields();
};

}  // namespace velmo
