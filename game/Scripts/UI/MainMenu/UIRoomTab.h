#pragma once
// UIRoomTab: the menu's Room tab. For now only the record of one theme it shows, which the menu scene
// builds for every room theme when it opens.

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomThemeRecord.h"
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"
#include "host/core/Ref.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class UIRoomTab {
public:
    struct RoomTypeData {
        bool IsExpand = false;  // the theme's card shows its rooms
        const ConfigRoomThemeRecord* RoomThemeRecord = nullptr;
        std::vector<const ConfigRoomRecord*> LstRoomConfigs;  // ConfigRoom order; empty without rooms
        MapManagerRoomInside::ThemeMap jsonData;              // the theme map; empty when it did not read
        host::Ref<VelmoAtlas> atlas;                          // the theme's bundle; none when it did not load
    };
};

}  // namespace velmo
