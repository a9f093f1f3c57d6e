#pragma once
// ConfigDeco: every decoration item (text "ConfigDeco"): size, facing rules, layers and floor collision
// footprint. Sprite names derive from the Id.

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

class ConfigDeco : public ConfigDataTable<ConfigDecoRecord> {
public:
    const ConfigDecoRecord* GetDecoById(int id) const;
    // The decorations of a theme in load order; none when there are none.
    const std::vector<const ConfigDecoRecord*>* GetListDecoByThemeId(int themeId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
