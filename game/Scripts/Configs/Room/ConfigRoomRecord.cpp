/*
 * Binds the road room columns to the row's members. Each entry takes its type from the member it
 * points to, so DifficultyLevel and PlayMode are enum cells and LostCoinPerSecond a float. The
 * integer list behind GetAllThemeUseInRoom comes from AllThemes and has no column of its own.
 */
#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigRoomRecord>> ConfigRoomRecord::ConfigFields() {
    using R = ConfigRoomRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::TypeId>("TypeId"),
            Field<&R::ThemeId>("ThemeId"),
            Field<&R::ShadowHexColor>("ShadowHexColor"),
            Field<&R::AllThemes>("AllThemes"),
            Field<&R::DifficultyLevel>("DifficultyLevel"),
            Field<&R::Energy>("Energy"),
            Field<&R::TimeoutInSec>("TimeoutInSec"),
            Field<&R::MinCoinReward>("MinCoinReward"),
            Field<&R::MaxCoinReward>("MaxCoinReward"),
            Field<&R::LostCoinPerSecond>("LostCoinPerSecond"),
            Field<&R::PlayMode>("PlayMode"),
            Field<&R::DecoEachTurn>("DecoEachTurn"),
            Field<&R::ShadowEachTurn>("ShadowEachTurn"),
            Field<&R::BackgroundID>("BackgroundID")};
}

}  // namespace velmo
