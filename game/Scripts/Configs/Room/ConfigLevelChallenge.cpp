/*
 * Finds the settings of a challenge level through a single-row index on Level.
 */
#include "game/Scripts/Configs/Room/ConfigLevelChallenge.h"

namespace velmo {

void ConfigLevelChallenge::RebuildIndex() {
    RebuildIndexByField<int>("Level", false);
}

const ConfigLevelChallengeRecord* ConfigLevelChallenge::GetById(int level) const {
    return GetRecordByIndex("Level", level);
}

}  // namespace velmo
