#pragma once
// ConfigDecoAreaRecord: one row of ConfigDecoArea, the table's cells as typed members.

#include <vector>

#include "game/Scripts/Configs/Decos/DemoAreaFace.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigDecoAreaRecord {
    int DecoId = 0;  // the owning decoration
    bool IsWall = false;
    DemoAreaFace Face = DemoAreaFace::None;  // the face kind placed items must allow
    DemoSortingLayerName SortingLayerName = DemoSortingLayerName::None;
    int FLLocalPosX = 0;  // relative to the decoration, in tiles
    int FLLocalPosY = 0;
    int FLLocalPosZ = 0;
    int PieceSizeX = 0;
    int PieceSizeY = 0;
    bool UseRootSorting = false;  // items on it sort with the room's items of the layer
    bool Alone = false;           // stays an area of its own instead of joining its kind

    static std::vector<ConfigField<ConfigDecoAreaRecord>> ConfigFields();
};

}  // namespace velmo
