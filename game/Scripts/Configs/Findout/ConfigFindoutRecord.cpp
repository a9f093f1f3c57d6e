/*
 * Binds the find-out room columns to the record's typed members.
 */
#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigFindoutRecord>> ConfigFindoutRecord::ConfigFields() {
    using R = ConfigFindoutRecord;
    // AllThemes is loaded as raw text; GetAllThemeUseInRoom makes the number list from it later
    // through the record's cache, which is no column and so has no entry here.
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::ShadowHexColor>("ShadowHexColor"),
            Field<&R::AllThemes>("AllThemes"),
            Field<&R::DifficultyLevel>("DifficultyLevel"),
            Field<&R::Energy>("Energy"),
            Field<&R::TimeoutInSec>("TimeoutInSec"),
            Field<&R::MinCoinReward>("MinCoinReward"),
            Field<&R::MaxCoinReward>("MaxCoinReward"),
            Field<&R::ItemNeeded>("ItemNeeded"),
            Field<&R::TotalItems>("TotalItems"),
            Field<&R::Difficulty>("Difficulty"),
            Field<&R::BackgroundID>("BackgroundID")};
}

}  // namespace velmo
