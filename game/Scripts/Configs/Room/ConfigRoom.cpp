/*
 * Looks up road rooms by id, type or theme, and converts between a room id and its road position.
 * The positions live in a separate map that stays empty until SetUpIndex runs.
 */
#include "game/Scripts/Configs/Room/ConfigRoom.h"

#include "host/core/Debug.h"

namespace velmo {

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
    // Without the clear, a shorter reload would leave old positions past the new end.
    mapRoomIndex_.clear();
    int position = 1;
    for (const ConfigRoomRecord& record : Records()) mapRoomIndex_[position++] = record.Id;
}

int ConfigRoom::GetIdByIndex(int position) const {
    auto it = mapRoomIndex_.find(position);
    return it == mapRoomIndex_.end() ? -1 : it->second;
}

int ConfigRoom::GetIndexById(int id) const {
    // Walks positions upwards, so a repeated id gives its lowest one.
    for (const auto& [position, roomId] : mapRoomIndex_)
        if (roomId == id) return position;
    host::Debug::Log("GetIndexById error " + std::to_string(id));
    return -1;
}

}  // namespace velmo
