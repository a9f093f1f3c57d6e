#pragma once
// ConfigRoomChallenge: the pool of daily challenge rooms (text "ConfigRoomChallenge"), drawn by difficulty.
// The columns are a subset of the room record's, in the same meanings.

#include "game/Scripts/Configs/Room/ConfigRoomChallengeRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomPoolTable.h"

namespace velmo {

class ConfigRoomChallenge : public ConfigRoomPoolTable<ConfigRoomChallengeRecord> {
public:
    ConfigRoomChallenge() : ConfigRoomPoolTable("ConfigRoomChallenge") {}
};

}  // namespace velmo
