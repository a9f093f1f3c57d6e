#pragma once
// HiveRoomLayout: the decorations of one saved home room (the DecoJson of its record), read for building.
// The text is the decoration JSON form: members named by tree level in decimal ("1" what stands on the
// room's floors, "2" what stands on those), each an array of records {"Info", "Position", "WorldDirect",
// "Group"}, positions relative to the room. Levels come back ascending; a record with a "Size" (a room)
// or without a "Position" is left out; absent members keep their defaults (an absent "Info" is id 0).
//
//   std::string error;
//   if (auto levels = HiveRoomLayout::Read(room.DecoJson, &error)) Build(*levels);
//   else host::Debug::LogError(error);
//
// Any damage fails the whole read with its level and record named: no JSON object of levels, a member of
// the wrong kind, an "Info" that is no deco info, a direction outside 0 to 3, a position far outside any
// room, a level key such as "01".

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"

namespace velmo {

class HiveRoomLayout {
public:
    // The largest distance of a stored position from its room on any axis; a home room is 30 units a side.
    static constexpr float kMaxOffset = 1000.0f;

    struct Record {
        DecoDataArray Data;  // as stored
        HiveDecoInfo Info;   // read from Data.Info
        host::Vector3 Position() const { return Data.Position ? Data.Position->ToVector3() : host::Vector3{}; }
    };
    // Records by tree level, ascending, each level in stored order.
    using Levels = std::map<int, std::vector<Record>>;

    static std::optional<Levels> Read(std::string_view json, std::string* error = nullptr);
    // A record as a layout stores it: "Info" when set, "Position" always (all three members), "WorldDirect"
    // above 0, "Group" 0 or more.
    static nlohmann::ordered_json RecordJson(const DecoDataArray& data);
};

}  // namespace velmo
