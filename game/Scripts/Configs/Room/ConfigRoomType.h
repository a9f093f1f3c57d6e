#pragma once
// ConfigRoomType: the room types of the road and how each opens (text "ConfigRoomType").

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

class ConfigRoomType : public ConfigDataTable<ConfigRoomTypeRecord> {
public:
    const ConfigRoomTypeRecord* GetById(int id) const;
    // The types that open this way, in load order; none when there are none.
    const std::vector<const ConfigRoomTypeRecord*>* GetListByUnlockType(RoomTypeUnlockType type) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
