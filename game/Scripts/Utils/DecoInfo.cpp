/*
 * Writes a decoration's game data as JSON text and reads it back. Members at their defaults are
 * left out, and reading starts from a default DecoInfo, so they come back unchanged.
 */
#include "game/Scripts/Utils/DecoInfo.h"

#include <nlohmann/json.hpp>

#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

std::optional<std::string> DecoInfo::ExportToJson(const DecoExportParam&) const {
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (Id > 0) json["Id"] = Id;
    if (Color > 0) json["Color"] = Color;
    if (IsStatic) json["IsStatic"] = true;
    if (!ShadowColor.empty()) json["ShadowColor"] = ShadowColor;
    // 0 is a real index here; -1 stands for none.
    if (FillIndex >= 0) json["FillIndex"] = FillIndex;
    if (json.empty()) return std::nullopt;
    return json.dump();
}

std::optional<DecoInfo> DecoInfo::FromJson(std::string_view json, std::string* error) {
    const std::optional<nlohmann::json> parsed = DecoDataReader::ParseObject(json, error);
    if (!parsed) return std::nullopt;
    DecoInfo info;
    // Reading stops at the first bad member, and the half-filled info is dropped.
    if (!DecoDataReader::ReadInt(*parsed, "Id", info.Id, error) ||
        !DecoDataReader::ReadInt(*parsed, "Color", info.Color, error) ||
        !DecoDataReader::ReadBool(*parsed, "IsStatic", info.IsStatic, error) ||
        !DecoDataReader::ReadString(*parsed, "ShadowColor", info.ShadowColor, error) ||
        !DecoDataReader::ReadInt(*parsed, "FillIndex", info.FillIndex, error))
        return std::nullopt;
    return info;
}

}  // namespace velmo
