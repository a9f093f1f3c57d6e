#pragma once
// RoomMapPlacer: builds a map of the deco JSON form on an area manager the way the room map loader does:
// levels in ascending order, records in order; a record with a Size is a room with its three floor areas,
// any other a decoration set up from its ConfigDeco and ConfigDecoArea rows with its theme atlas's sprites,
// put at its position and direction and placed by AreaManager::Move and Apply. What the loader would log
// or skip becomes a fault line, so a content check can list everything at once. Needs a running engine.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Utils/DecoInfo.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo::testing {

class RoomMapPlacer {
public:
    struct Placed {
        int level = 0;
        DecoInfo info;
        Deco* deco = nullptr;
        host::Vector3 authored;  // the record's position
        int direct = 0;
        int group = 0;
        // Neither static nor filled: the loader deals its silhouette.
        bool silhouette() const { return !info.IsStatic && info.FillIndex < 0; }
    };

    // `atlas` answers the loaded atlas of a name, or none. Without it (a benchmark of the placement alone)
    // decorations are built without sprites and nothing about sprites is checked.
    using AtlasOf = std::function<const VelmoAtlas*(const std::string& name)>;

    RoomMapPlacer(AreaManager* manager, AtlasOf atlas) : manager_(manager), atlas_(std::move(atlas)) {}

    // Builds the map; every decoration that stands is returned in the loader's order, every problem is
    // appended to `faults` (prefixed with `where`).
    std::vector<Placed> Load(const nlohmann::json& map, const std::string& where, std::vector<std::string>& faults);

    // A room with its three floor areas (Tile, Carpet, Indoor) numbered by the rooms made so far: the home
    // editor builds the room a default home layout is laid into.
    DecoRoot* CreateARoom(const host::Vector3& position, const host::Vector3& size);

    std::vector<DecoRoot*> rooms() const { return rooms_; }

private:
    Deco* CreateDeco(const DecoInfo& info, const VelmoAtlas* atlas, const std::string& where,
                     std::vector<std::string>& faults);

    AreaManager* manager_;
    AtlasOf atlas_;
    std::vector<DecoRoot*> rooms_;
};

}  // namespace velmo::testing
