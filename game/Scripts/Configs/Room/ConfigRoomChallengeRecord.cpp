/*
 * Binds the challenge room columns to the row's members. AllThemes is stored as text and read as
 * integers through GetAllThemeUseInRoom; the cache behind that getter is not a column, so it has
 * no entry in the list.
 */
#include "game/Scripts/Configs/Room/ConfigRoomChallengeRecord.h"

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

}  // namespace velmo
