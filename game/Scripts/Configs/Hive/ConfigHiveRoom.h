#pragma once
// ConfigHiveRoom: the price of the n-th home room (text "ConfigHiveRoom").

#include "game/Scripts/Configs/Hive/ConfigHiveRoomRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigHiveRoom : public ConfigDataTable<ConfigHiveRoomRecord> {
public:
    const ConfigHiveRoomRecord* GetRoomByIndex(int index) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
