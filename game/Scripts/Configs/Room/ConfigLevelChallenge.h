#pragma once
// ConfigLevelChallenge: one row per challenge level (text "ConfigLevelChallenge"): how many rooms of each
// difficulty the day's set holds, and the count ranges of limited rooms ("<min>_<max>").

#include "game/Scripts/Configs/Room/ConfigLevelChallengeRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigLevelChallenge : public ConfigDataTable<ConfigLevelChallengeRecord> {
public:
    // The first row of the level, or none.
    const ConfigLevelChallengeRecord* GetById(int level) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
