#include "game/Scripts/Configs/Findout/ConfigFindout.h"

#include "game/Scripts/Configs/ConfigRandom.h"

namespace velmo {

std::vector<ConfigField<ConfigFindoutRecord>> ConfigFindoutRecord::ConfigFields() {
    using R = ConfigFindoutRecord;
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

const ConfigFindoutRecord* ConfigFindout::GetRoomRandom() const {
    return ConfigRandom::Pick(Records(), TableName());
}

const ConfigFindoutRecord* ConfigFindout::GetFindoutByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Records().size()) return nullptr;
    return &Records()[static_cast<std::size_t>(index)];
}

}  // namespace velmo
