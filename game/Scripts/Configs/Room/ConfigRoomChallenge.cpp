/*
 * Binds the challenge room columns, indexes the rows by Id and DifficultyLevel, and draws a random
 * room of a given difficulty from the second index.
 */
#include "game/Scripts/Configs/Room/ConfigRoomChallenge.h"

#include "game/Scripts/Configs/ConfigRandom.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

std::vector<ConfigField<ConfigRoomChallengeRecord>> ConfigRoomChallengeRecord::ConfigFields() {
    using R = ConfigRoomChallengeRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::ShadowHexColor>("ShadowHexColor"),
            Field<&R::AllThemes>("AllThemes"),
            Field<&R::DifficultyLevel>("DifficultyLevel"),
            Field<&R::Energy>("Energy"),
            Field<&R::TimeoutInSec>("TimeoutInSec"),
            Field<&R::MinCoinReward>("MinCoinReward"),
            Field<&R::MaxCoinReward>("MaxCoinReward"),
            Field<&R::LostCoinPerSecond>("LostCoinPerSecond"),
            Field<&R::BackgroundID>("BackgroundID")};
}

void ConfigRoomChallenge::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    // The key type is the enum itself, matching the argument that GetListRoomByType looks up with.
    RebuildIndexByField<DifficultyLevelType>("DifficultyLevel", true);
}

const ConfigRoomChallengeRecord* ConfigRoomChallenge::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigRoomChallenge::Rows* ConfigRoomChallenge::GetListRoomByType(DifficultyLevelType type) const {
    return GetRecordsByIndex("DifficultyLevel", type);
}

// Draws from the same list that GetListRoomByType returns, which is none for a difficulty without
// rows. The label passed along joins the table name and the difficulty's key text.
const ConfigRoomChallengeRecord* ConfigRoomChallenge::GetRoomRandomByType(DifficultyLevelType type) const {
    return ConfigRandom::Pick(GetListRoomByType(type), "ConfigRoomChallenge " + CellConverter::KeyText(type));
}

}  // namespace velmo
