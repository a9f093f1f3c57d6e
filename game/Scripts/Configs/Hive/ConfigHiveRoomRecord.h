#pragma once
// ConfigHiveRoomRecord: one row of ConfigHiveRoom, the table's cells as typed members.

#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigHiveRoomRecord {
    int Index = 0;  // which home room
    int Coin = 0;
    int Wood = 0;  // the wood price of unlocking it

    static std::vector<ConfigField<ConfigHiveRoomRecord>> ConfigFields();
};

}  // namespace velmo
