#pragma once
// ConfigDecoRecord: one row of ConfigDeco, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigRecordCache.h"
#include "game/Scripts/Configs/Decos/DemoColliderLayer.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "kit/ConfigSystem/ConfigDataTable.h"
#include "kit/Isometric/IsoTools/IsoRect.h"

namespace velmo {

struct ConfigDecoRecord {
    int Id = 0;
    std::string Name;
    int ThemeId = 0;
    bool IsWallHang = false;
    // A record made in code is an indoor item; a loaded empty cell reads as None.
    DemoSortingLayerName SortingLayerName = DemoSortingLayerName::Indoor;
    int SizeX = 0;
    int SizeY = 0;
    int SizeZ = 0;
    bool Symmetric = false;
    bool BackLikeFront = false;  // the back view equals the front view
    int CanInAreaFaces = 0;      // bit (1 << face) set for each DemoAreaFace the item may stand on
    DemoColliderLayer ColliderLayer = DemoColliderLayer::Indoor;
    std::string FLColliderRects;  // "x_y_sizeX_sizeY" parts joined by ";"

    // The rectangles of FLColliderRects, read at the first call: parts of exactly four integers, the others
    // skipped. Later calls give the same list.
    const std::vector<IsoRect>& GetListFLLocalColliderRect() const;

    static std::vector<ConfigField<ConfigDecoRecord>> ConfigFields();

private:
    ConfigRecordCache<std::vector<IsoRect>> colliderRects_;
};

}  // namespace velmo
