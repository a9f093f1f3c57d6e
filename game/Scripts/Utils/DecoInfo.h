#pragma once
// DecoInfo: the game's information about one decoration of a room map or wonder room, attached as its
// Info. Its JSON text is the "Info" member of the decoration's record.

#include <optional>
#include <string>
#include <string_view>

#include "kit/Isometric/Deco/Scripts/Base/IDecoInfo.h"

namespace velmo {

class DecoInfo : public IDecoInfo {
public:
    // "Id" and "Color" above 0, "IsStatic" when true, "ShadowColor" when not empty, "FillIndex" 0 or
    // more, in this order; none when no member applies.
    std::optional<std::string> ExportToJson(const DecoExportParam& param) const override;
    // The info of its JSON text: absent members at the defaults, other members skipped. None for a text
    // that is no JSON object or a member of the wrong kind, with the reason in `error`.
    static std::optional<DecoInfo> FromJson(std::string_view json, std::string* error = nullptr);

    int Id = 0;
    int Color = 0;
    bool IsStatic = false;
    std::string ShadowColor;
    int FillIndex = -1;
};

}  // namespace velmo
