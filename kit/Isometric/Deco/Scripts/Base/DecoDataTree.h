#pragma once
// DecoDataTree: a decoration record shaped as a tree, each record holding the records standing on it.
// Kept for data that nests its decorations; nothing in the kit fills or reads it.

#include <optional>
#include <string>
#include <vector>

#include "kit/Isometric/Deco/Scripts/Base/DecoVector3.h"

namespace velmo {

struct DecoDataTree {
    std::optional<std::string> Info;
    int RoomId = 0;
    std::optional<DecoVector3> Position;
    int WorldDirect = 0;
    std::optional<DecoVector3> Size;
    std::vector<DecoDataTree> LstChilds;
};

}  // namespace velmo
