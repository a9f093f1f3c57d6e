#pragma once
// ConfigFindoutRewardRecord: one row of ConfigFindoutReward, the table's cells as typed members.

#include <string>
#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigFindoutRewardRecord {
    int Id = 0;
    std::string Name;
    int MinNumber = 0;  // the drawn amount is from MinNumber up to but not including MaxNum
    int MaxNum = 0;
    double Rate = 0.0;  // weight

    static std::vector<ConfigField<ConfigFindoutRewardRecord>> ConfigFields();
};

}  // namespace velmo
