#pragma once
// ConfigHiveRoom: the price of the n-th home room (text "ConfigHiveRoom").

#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigHiveRoomRecord {
    int Index = 0;  // which home room
    int Coin = 0;
    int Wood = 0;  // the wood price of unlocking it

    static std::vector<ConfigField<ConfigHiveRoomRecord>> ConfigFields();
};

class ConfigHiveRoom : public ConfigDataTable<ConfigHiveRoomRecord> {
public:
    const ConfigHiveRoomRecord* GetRoomByIndex(int index) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
