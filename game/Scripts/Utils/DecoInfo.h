#pragma once
// DecoInfo: the game's information about one decoration of a room map or wonder room, attached as its
// Info. Its JSON text is the "Info" member of the decoration's record.

#include <optional>
#include <string>

#include "kit/Isometric/Deco/Scripts/Base/IDecoInfo.h"

namespace velmo {

class DecoInfo : public IDecoInfo {
public:
    // "Id" and "Color" above 0, "IsStatic" when true, "ShadowColor" when not empty, "FillIndex" 0 or
    // more, in this order; none when no member applies.
    std::optional<std::string> ExportToJson(const DecoExportParam& param) const override;

    int Id = 0;
    int Color = 0;
    bool IsStatic = false;
    std::string ShadowColor;
    int FillIndex = -1;
};

}  // namespace velmo
