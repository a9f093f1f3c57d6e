#pragma once
// ConfigRoomTheme: the room themes in unlock order (text "ConfigRoomTheme"): the first is always open, each
// further one opens when the theme of the row before is complete.

#include "game/Scripts/Configs/Room/ConfigRoomThemeRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigRoomTheme : public ConfigDataTable<ConfigRoomThemeRecord> {
public:
    const ConfigRoomThemeRecord* GetById(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
