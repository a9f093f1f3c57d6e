#pragma once
// ConfigFindoutReward: the weighted rewards of the find-out result cards (text "ConfigFindoutReward"). An Id
// of 1 to 4 or 7 names that currency (an ItemType value); any other id makes a decoration card. The table
// draws from a generator of its own, seeded by the clock when the table is made.

#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindoutRewardRecord.h"
#include "host/core/RandomGenerator.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigFindoutReward : public ConfigDataTable<ConfigFindoutRewardRecord> {
public:
    ConfigFindoutReward();

    const ConfigFindoutRewardRecord* GetById(int id) const;
    // A row by weight: r drawn from [0, 1), the first row whose running sum of Rate reaches the total times
    // r. A total of 0 gives the first row; none for an empty table.
    const ConfigFindoutRewardRecord* GetRandomRewardByRate();

    // The table's own generator (tests seed it).
    host::RandomGenerator& Generator() { return random_; }

protected:
    void RebuildIndex() override;

private:
    host::RandomGenerator random_;
    std::vector<double> runningSums_;  // reused between draws
};

}  // namespace velmo
