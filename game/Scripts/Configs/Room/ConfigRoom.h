#pragma once
// ConfigRoom: the rooms of the main road, in road order (text "ConfigRoom"). A room's number on the road is
// its row's position counted from 1, kept in MapRoomIndex by SetUpIndex after every load.
//
//   const ConfigRoomRecord* room = ConfigManager::ConfigRoom().GetById(100000);
//   int next = ConfigManager::ConfigRoom().GetIdByIndex(ConfigManager::ConfigRoom().GetIndexById(id) + 1);

#include <map>
#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigRoom : public ConfigDataTable<ConfigRoomRecord> {
public:
    using Rows = std::vector<const ConfigRoomRecord*>;

    // The first row of the id, or none.
    const ConfigRoomRecord* GetById(int id) const;
    // The rooms of a type or of a theme in road order; none (never an empty list) when there are none.
    const Rows* GetListByTypeId(int typeId) const;
    const Rows* GetListByThemeId(int themeId) const;

    // Numbers the rows from 1 in load order.
    void SetUpIndex();
    const std::map<int, int>& MapRoomIndex() const { return mapRoomIndex_; }
    // The room id at a road position, or -1.
    int GetIdByIndex(int position) const;
    // The first road position of the room, or -1 with the line "GetIndexById error <id>".
    int GetIndexById(int id) const;

protected:
    void RebuildIndex() override;

private:
    std::map<int, int> mapRoomIndex_;
};

}  // namespace velmo
