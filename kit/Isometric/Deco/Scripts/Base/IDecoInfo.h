#pragma once
// IDecoInfo: the game's information about one decoration, attached to it as its Info. The kit only asks it
// for its JSON text, the "Info" member of the decoration's exported record.

#include <any>
#include <optional>
#include <string>

namespace velmo {

// Passed through an export to each info; the kit's own types never read it.
using DecoExportParam = std::any;

class IDecoInfo {
public:
    virtual ~IDecoInfo() = default;
    // Compact JSON text, or none when there is nothing to say.
    virtual std::optional<std::string> ExportToJson(const DecoExportParam& param) const = 0;
};

}  // namespace velmo
