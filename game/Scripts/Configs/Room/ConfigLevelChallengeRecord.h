#pragma once
// ConfigLevelChallengeRecord: one row of ConfigLevelChallenge, the table's cells as typed members.

#include <string>
#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigLevelChallengeRecord {
    int Level = 0;
    int EasyRoom = 0;
    int MediumRoom = 0;
    int HardRoom = 0;
    int EventRoom = 0;
    std::string LimitDecorMinMaxDecor;
    std::string LimitDecorMinMaxShadow;
    std::string LimitShadowMinMaxDecor;
    std::string LimitShadowMinMaxShadow;
    std::string Normal;
    std::string Milestones;

    static std::vector<ConfigField<ConfigLevelChallengeRecord>> ConfigFields();
};

}  // namespace velmo
