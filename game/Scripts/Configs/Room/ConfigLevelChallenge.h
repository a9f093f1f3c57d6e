#pragma once
// ConfigLevelChallenge: one row per challenge level (text "ConfigLevelChallenge"): how many rooms of each
// difficulty the day's set holds, and the count ranges of limited rooms ("<min>_<max>").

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

class ConfigLevelChallenge : public ConfigDataTable<ConfigLevelChallengeRecord> {
public:
    // The first row of the level, or none.
    const ConfigLevelChallengeRecord* GetById(int level) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
