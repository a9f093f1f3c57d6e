#include "game/Scripts/Configs/Room/ConfigRoom.h"

#include "host/core/Debug.h"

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

void ConfigRoom::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<int>("TypeId", true);
    RebuildIndexByField<int>("ThemeId", true);
}

const ConfigRoomRecord* ConfigRoom::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigRoom::Rows* ConfigRoom::GetListByTypeId(int typeId) const {
    return GetRecordsByIndex("TypeId", typeId);
}

const ConfigRoom::Rows* ConfigRoom::GetListByThemeId(int themeId) const {
    return GetRecordsByIndex("ThemeId", themeId);
}

void ConfigRoom::SetUpIndex() {
    mapRoomIndex_.clear();
    int position = 1;
    for (const ConfigRoomRecord& record : Records()) mapRoomIndex_[position++] = record.Id;
}

int ConfigRoom::GetIdByIndex(int position) const {
    auto it = mapRoomIndex_.find(position);
    return it == mapRoomIndex_.end() ? -1 : it->second;
}

int ConfigRoom::GetIndexById(int id) const {
    for (const auto& [position, roomId] : mapRoomIndex_)
        if (roomId == id) return position;
    host::Debug::Log("GetIndexById error " + std::to_string(id));
    return -1;
}

}  // namespace velmo
