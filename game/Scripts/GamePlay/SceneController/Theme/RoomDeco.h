#pragma once
// RoomDeco: the decorations of one built room sorted into lists by layer and kind: floors, walls, scenery
// and what is still to be filled. A stand-alone tool for looking into a theme's room; the scenes do not
// depend on it.
//
//   RoomDeco sorted;
//   sorted.Setup(room);
//   Count(sorted.LstAllNeedFillShadow.size());
//
// With _needLogDebug each step writes its name and the counts of the lists.

#include <queue>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

class RoomDeco {
public:
    std::vector<QLXDeco*> LstAllInRoom;
    std::vector<QLXDeco*> LstCurShadows;        // to fill, standing on a floor
    std::vector<QLXDeco*> LstShadowFilled;      // kept by CLearData
    std::vector<QLXDeco*> LstAllNeedFillShadow;
    std::vector<QLXDeco*> LstIndoorStatics;
    std::vector<QLXDeco*> LstTiles;
    std::vector<QLXDeco*> LstWalls;
    bool _needLogDebug = false;

    // CLearData, then the tiles, the carpets and the indoor decorations of the room.
    void Setup(DecoRoot* room);
    // New empty lists, all but LstShadowFilled.
    void CLearData();
    void ProcessTiles(DecoRoot* room);
    void ProcessCarpets(DecoRoot* room);
    // Wallpapers go to ProcessAWall; an indoor decoration and everything standing on it, breadth first, to
    // ProcessAnIndoor; any other collider layer logs "Not indoor deco: ID {0}, collider layer {1}".
    void ProcessIndoors(DecoRoot* room);
    void ProcessAWall(QLXDeco* wall);
    // Scenery to LstIndoorStatics; anything else to LstAllNeedFillShadow, and on a floor to LstCurShadows.
    void ProcessAnIndoor(QLXDeco* deco, bool onFloor);
    // Each child of each of the deco's pieces, followed by its own descendants.
    static void GetDecoChildsToQueue(Deco* deco, std::queue<Deco*>& queue);
    void LogDebug(const std::string& detail) const;

    // The decorations standing on the room's pieces of that sorting layer, piece by piece.
    static std::vector<QLXDeco*> DecosOfRoomAtLayer(DecoRoot* room, const std::string& layer);
};

}  // namespace velmo
