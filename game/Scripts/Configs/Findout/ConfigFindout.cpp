#include "game/Scripts/Configs/Findout/ConfigFindout.h"

#include "game/Scripts/Configs/ConfigRandom.h"
#include "kit/ConfigSystem/CellConverter.h"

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

void ConfigFindout::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<DifficultyLevelType>("DifficultyLevel", true);
}

const ConfigFindoutRecord* ConfigFindout::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigFindout::Rows* ConfigFindout::GetListRoomByType(DifficultyLevelType type) const {
    return GetRecordsByIndex("DifficultyLevel", type);
}

const ConfigFindoutRecord* ConfigFindout::GetRoomRandomByType(DifficultyLevelType type) const {
    return ConfigRandom::Pick(GetListRoomByType(type), "ConfigFindout " + CellConverter::KeyText(type));
}

const ConfigFindoutRecord* ConfigFindout::GetRoomRandom() const {
    return ConfigRandom::Pick(Records(), "ConfigFindout");
}

const ConfigFindoutRecord* ConfigFindout::GetFindoutByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Records().size()) return nullptr;
    return &Records()[static_cast<std::size_t>(index)];
}

}  // namespace velmo
