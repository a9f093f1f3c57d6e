#pragma once
// DecoSetup: how a room shell and a decoration of the tables are set up, shared by the room map loader and
// the home so that both build the same floors and read the same rows and sprite names.
//
//   DecoParameters shell = DecoSetup::RoomParameters(size, 0);
//   DecoSetup::SetupRoom(*room, *areaManager, std::move(info), position, shell);
//   DecoParameters sofa = DecoSetup::DecoParametersOf(*row, colorId, *themeAtlas);

#include <memory>
#include <string>

#include "game/Scripts/Configs/Decos/ConfigDecoRecord.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/Deco/Scripts/Base/IDecoInfo.h"
#include "kit/Isometric/Deco/Scripts/Parameters/DecoParameters.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class DecoSetup {
public:
    // The colour part of a sprite name: empty for colour 0 or less, else "_" and the colour.
    static std::string ColorSuffix(int colorId);

    // A room of that size on layer "Default", not wall-hung, with its three floors in order: Tile at z 0 and
    // Indoor at z 1 the room's size, Carpet at z 1 smaller by carpetInset on each axis.
    static DecoParameters RoomParameters(host::Vector3 size, float carpetInset);
    // The room its own root with the info, set up, at the position facing 0, standing on nothing and added
    // to the area manager (callers sort the rooms).
    static void SetupRoom(DecoRoot& room, AreaManager& areaManager, std::shared_ptr<IDecoInfo> info,
                          host::Vector3 position, const DecoParameters& parameters);

    // The decoration of a ConfigDeco row in that colour: its layer, size, faces, collider layer and
    // rectangles, one area per ConfigDecoArea row of its id in table order, the front sprite "<id><suffix>"
    // and the back "<id>_b<suffix>" (the front when the atlas has no back).
    static DecoParameters DecoParametersOf(const ConfigDecoRecord& row, int colorId, const VelmoAtlas& atlas);
};

}  // namespace velmo
