#pragma once
// ConfigRoomType: the room types of the road and how each opens (text "ConfigRoomType").

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomTypeRecord.h"
#include "game/Scripts/Configs/Room/RoomTypeUnlockType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigRoomType : public ConfigDataTable<ConfigRoomTypeRecord> {
public:
    const ConfigRoomTypeRecord* GetById(int id) const;
    // The types that open this way, in load order; none when there are none.
    const std::vector<const ConfigRoomTypeRecord*>* GetListByUnlockType(RoomTypeUnlockType type) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
