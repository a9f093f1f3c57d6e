/*
 * Turns a decoration's info into a small JSON text and back. Writing leaves out values at their
 * defaults and reading keeps the default for an absent member, so {"Id":5} stands for colour 0 and
 * no group.
 */
#include "game/Scripts/Hive/HiveDecoInfo.h"

#include <nlohmann/json.hpp>

#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

std::optional<std::string> HiveDecoInfo::ExportToJson(const DecoExportParam&) const {
    // An ordered object keeps the insertion order; a plain nlohmann json would sort the keys.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (Id > 0) json["Id"] = Id;
    if (Color > 0) json["Color"] = Color;
    if (!GroupId.empty()) json["GroupId"] = GroupId;
    if (json.empty()) return std::nullopt;
    return json.dump();
}

std::optional<HiveDecoInfo> HiveDecoInfo::FromJson(std::string_view json, std::string* error) {
    const std::optional<nlohmann::json> parsed = DecoDataReader::ParseObject(json, error);
    if (!parsed) return std::nullopt;
    HiveDecoInfo info;
    if (!DecoDataReader::ReadInt(*parsed, "Id", info.Id, error) ||
        !DecoDataReader::ReadInt(*parsed, "Color", info.Color, error) ||
        !DecoDataReader::ReadString(*parsed, "GroupId", info.GroupId, error))
        return std::nullopt;
    return info;
}

}  // namespace velmo
