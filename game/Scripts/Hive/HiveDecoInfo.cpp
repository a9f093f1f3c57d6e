#include "game/Scripts/Hive/HiveDecoInfo.h"

#include <nlohmann/json.hpp>

namespace velmo {

std::optional<std::string> HiveDecoInfo::ExportToJson(const DecoExportParam&) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (Id > 0) json["Id"] = Id;
    if (Color > 0) json["Color"] = Color;
    if (!GroupId.empty()) json["GroupId"] = GroupId;
    if (json.empty()) return std::nullopt;
    return json.dump();
}

}  // namespace velmo
