#include "game/Scripts/Utils/DecoInfo.h"

#include <nlohmann/json.hpp>

namespace velmo {

std::optional<std::string> DecoInfo::ExportToJson(const DecoExportParam&) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (Id > 0) json["Id"] = Id;
    if (Color > 0) json["Color"] = Color;
    if (IsStatic) json["IsStatic"] = true;
    if (!ShadowColor.empty()) json["ShadowColor"] = ShadowColor;
    if (FillIndex >= 0) json["FillIndex"] = FillIndex;
    if (json.empty()) return std::nullopt;
    return json.dump();
}

}  // namespace velmo
