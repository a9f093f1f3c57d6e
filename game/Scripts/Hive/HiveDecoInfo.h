#pragma once
// HiveDecoInfo: the home editor's information about one decoration of a home layout, attached as its
// Info. A decoration with a group id is locked in the editor.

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

    int Id = 0;
    int Color = 0;
    std::string GroupId;
};

}  // namespace velmo
