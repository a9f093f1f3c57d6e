#pragma once
// HiveDecoInfo: the home editor's information about one decoration or room of the home, attached as its
// Info. Id is a decoration's ConfigDeco id or a room's index; Color its colour number (0 the base colour);
// GroupId, "<decoId>_<color>", names the group (floor tiles, wallpaper) a decoration belongs to. A grouped
// decoration is locked: the editor moves it only with its whole group.
//
//   HiveDecoInfo tile;
//   tile.Id = 2201001, tile.Color = 3, tile.GroupId = "2201001_3";
//   tile.ExportToJson({});   // {"Id":2201001,"Color":3,"GroupId":"2201001_3"}

#include <optional>
#include <string>
#include <string_view>

#include "kit/Isometric/Deco/Scripts/Base/IDecoInfo.h"

namespace velmo {

class HiveDecoInfo : public IDecoInfo {
public:
    // "Id" and "Color" above 0, "GroupId" when not empty, in this order; none when no member applies.
    std::optional<std::string> ExportToJson(const DecoExportParam& param) const override;
    // The info of a layout entry's "Info" text: absent members at the defaults, other members skipped.
    // None for a text that is no JSON object or a member of the wrong kind, with the reason in `error`.
    static std::optional<HiveDecoInfo> FromJson(std::string_view json, std::string* error = nullptr);

    bool IsLock() const { return !GroupId.empty(); }

    int Id = 0;
    int Color = 0;
    std::string GroupId;
};

}  // namespace velmo
