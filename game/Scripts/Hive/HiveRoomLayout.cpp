/*
 * Turns a saved room layout into checked records by level, and a single record back into JSON.
 * Read parses the text with DecoDataReader and then goes through every record; one bad record
 * rejects the whole layout, with its level and index in the error.
 */
#include "game/Scripts/Hive/HiveRoomLayout.h"

#include <cmath>
#include <utility>

#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

namespace {

// Written as a negated "<=" so that NaN, which fails every comparison, is refused too.
bool Near(const DecoVector3& v) {
    for (float c : {v.X, v.Y, v.Z})
        if (!(std::fabs(c) <= HiveRoomLayout::kMaxOffset)) return false;
    return true;
}

}  // namespace

std::optional<HiveRoomLayout::Levels> HiveRoomLayout::Read(std::string_view json, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<Levels> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    std::optional<DecoDataLevels> stored = DecoDataReader::Read(json, &why);
    if (!stored) return fail(why);

    Levels levels;
    for (auto& [level, list] : *stored) {
        std::vector<Record>& records = levels[level];
        for (std::size_t i = 0; i < list.size(); ++i) {
            DecoDataArray& data = list[i];
            // Skipped before the checks, so a bad direction here rejects nothing. The index still
            // counts skipped records, and a level whose records are all skipped stays as an empty
            // list.
            if (data.Size || !data.Position) continue;  // a room, or a decoration with no place
            const std::string where = "level " + std::to_string(level) + " record " + std::to_string(i) + ": ";
            if (data.WorldDirect < 0 || data.WorldDirect > 3)
                return fail(where + "\"WorldDirect\" " + std::to_string(data.WorldDirect) + " is outside 0 to 3");
            if (!Near(*data.Position)) return fail(where + "\"Position\" lies far outside the room");
            // Moves the data out of the stored list, so from here on only record.Data may be read.
            Record record{std::move(data), {}};
            if (record.Data.Info && !record.Data.Info->empty()) {
                std::optional<HiveDecoInfo> info = HiveDecoInfo::FromJson(*record.Data.Info, &why);
                if (!info) return fail(where + "\"Info\": " + why);
                record.Info = std::move(*info);
            }
            records.push_back(std::move(record));
        }
    }
    return levels;
}

// Defaults are left out: direction 0 and group -1 are not written, group 0 is. Position is always
// written, so a record without one, which Read would skip, comes back with the default position.
nlohmann::ordered_json HiveRoomLayout::RecordJson(const DecoDataArray& data) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    if (data.Info && !data.Info->empty()) record["Info"] = *data.Info;
    const DecoVector3 position = data.Position.value_or(DecoVector3{});
    record["Position"] = {{"X", DecoVector3::JsonNumber(position.X)},
                          {"Y", DecoVector3::JsonNumber(position.Y)},
                          {"Z", DecoVector3::JsonNumber(position.Z)}};
    if (data.WorldDirect > 0) record["WorldDirect"] = data.WorldDirect;
    if (data.Group >= 0) record["Group"] = data.Group;
    return record;
}

}  // namespace velmo
