#pragma once
// AreaParameters: what one area piece of a decoration is set up from (one area row of its configuration).

#include <string>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

struct AreaParameters {
    bool IsWall = false;
    int Face = 0;
    std::string SortingLayerName;  // also the name of the piece's object and sorting group
    host::Vector3 FLLocalPos;      // in the decoration's front-left frame
    host::Vector2 PieceSize;       // floor: (x, y); wall: (length along the wall, height)
    bool UseRootSorting = false;   // children sort in the room's group of the layer
    bool Alone = false;            // the piece gets an area of its own
};

}  // namespace velmo
