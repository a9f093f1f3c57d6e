/*
 * Binds each cell name of a wonder row to the member that holds it. AllThemes is bound as raw
 * text; GetAllThemes reads it as numbers through the record's cache, which is no cell and so has
 * no entry.
 */
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigWonderRecord>> ConfigWonderRecord::ConfigFields() {
    using R = ConfigWonderRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::InsprieName>("InsprieName"),
            Field<&R::MainColor>("MainColor"),
            Field<&R::ShadowHexColor>("ShadowHexColor"),
            Field<&R::AllThemes>("AllThemes"),
            Field<&R::TurnTime>("TurnTime"),
            Field<&R::MinCoin>("MinCoin"),
            Field<&R::MaxCoin>("MaxCoin"),
            Field<&R::SubCoinPerSecond>("SubCoinPerSecond"),
            Field<&R::RewardCompleted>("RewardCompleted"),
            Field<&R::BackgroundID>("BackgroundID")};
}

}  // namespace velmo
