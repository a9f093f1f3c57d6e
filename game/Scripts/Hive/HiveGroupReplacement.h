#pragma once
// HiveGroupReplacement: what replacing a room's group did. ReplacedId is the id of the group of the same
// type that was taken out (empty text when the room had none; none when the new id was malformed and
// nothing changed). Removed holds every decoration that stood or hung on the old group and found no place
// on the new one, with everything that stood on it: they are gone from the room, so edit mode books them
// back into the inventory with the replaced group.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoInfo.h"

namespace velmo {

struct HiveGroupReplacement {
    std::optional<std::string> ReplacedId;
    std::vector<HiveDecoInfo> Removed;
};

}  // namespace velmo
