#pragma once
// ConfigFindout: the find-out rooms in the order the player meets them (text "ConfigFindout"). A room's map
// is loaded by its Id.

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomPoolTable.h"

namespace velmo {

class ConfigFindout : public ConfigRoomPoolTable<ConfigFindoutRecord> {
public:
    ConfigFindout() : ConfigRoomPoolTable("ConfigFindout") {}

    // A room of the whole table; none with an error line for an empty table.
    const ConfigFindoutRecord* GetRoomRandom() const;
    // The row at a 0-based position; none outside the table.
    const ConfigFindoutRecord* GetFindoutByIndex(int index) const;
};

}  // namespace velmo
