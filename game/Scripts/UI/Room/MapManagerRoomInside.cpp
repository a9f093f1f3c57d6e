/*
 * Reads a theme's JSON, an object of levels that each hold an array of room entries, into room
 * values, and turns a single room back into JSON. Reading runs from the whole text to level, entry
 * and member, and the first failure travels back up, gaining its place in the text on the way.
 * Writing leaves out members that hold nothing, so a room at the origin gets no position at all.
 * The room's id is not stored by itself but parsed out of its info text on each call.
 */
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"

#include <cmath>
#include <limits>
#include <utility>

#include "host/core/Debug.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Zeros are left out because the reader leaves absent members alone: (3, 0) becomes {"X": 3}, and
// (0, 0) gives no object, so the caller drops the whole member.
std::optional<ordered_json> XYObject(int x, int y) {
    if (x == 0 && y == 0) return std::nullopt;
    ordered_json object = ordered_json::object();
    if (x != 0) object["X"] = x;
    if (y != 0) object["Y"] = y;
    return object;
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A number rounded to the nearest int, halves to even, as maps written with fractions were always read;
// absent or null leaves the value alone.
bool ReadRounded(const json& object, const char* name, int& value, std::string* error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (it->is_number_integer()) return DecoDataReader::ReadInt(object, name, value, error);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A non-number gets 0.0 only
    // as a filler, which would pass the range test, so the type is tested again below.
    const double number = it->is_number() ? std::nearbyint(it->get<double>()) : 0.0;
    if (!it->is_number() || !(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return Fail(error, std::string("\"") + name + "\" is not a number in the int range");
    // The range test has to come first, since casting a double that does not fit an int is
    // undefined behaviour.
    value = static_cast<int>(number);
    return true;
}

// An {"X", "Y"} member; absent members stay 0, any further member ("Z") is skipped.
bool ReadXY(const json& entry, const char* name, int& x, int& y, std::string* error) {
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_object()) return Fail(error, std::string("\"") + name + "\" is not an object");
    // A local buffer, because the caller's error may be null and the message still needs the
    // member name in front.
    std::string why;
    if (!ReadRounded(*it, "X", x, &why) || !ReadRounded(*it, "Y", y, &why))
        return Fail(error, std::string(name) + "." + why);
    return true;
}

bool ReadEntry(const json& entry, MapManagerRoomInside& room, std::string* error) {
    if (!entry.is_object()) return Fail(error, "an entry is not an object");
    if (auto info = entry.find("Info"); info != entry.end() && !info->is_null()) {
        if (!info->is_string()) return Fail(error, "\"Info\" is not a string");
        room.Info = info->get<std::string>();
    }
    // The chain stops at the first member that fails, so its message is not overwritten. The room
    // may then be half filled, and the caller discards it.
    return ReadXY(entry, "Size", room.Size.X, room.Size.Y, error) &&
           ReadXY(entry, "Position", room.Position.X, room.Position.Y, error) &&
           DecoDataReader::ReadInt(entry, "Group", room.Group, error);
}

}  // namespace

std::optional<ordered_json> MapManagerRoomInside::RoomSize::ToJsonObject() const { return XYObject(X, Y); }

std::optional<ordered_json> MapManagerRoomInside::RoomPosition::ToJsonObject() const { return XYObject(X, Y); }

std::optional<std::string> MapManagerRoomInside::GetId() const {
    if (!Info) return std::nullopt;
    // The Id member alone: an info that also names a colour still names the room's own sprite.
    const std::optional<json> info = DecoDataReader::ParseObject(*Info, nullptr);
    int id = 0;
    // Without the explicit test for Id, the initial 0 could pass for a real id. No info gives
    // nullopt, while info without a readable Id gives an empty string, so callers can tell the two
    // apart.
    if (!info || !info->contains("Id") || !DecoDataReader::ReadInt(*info, "Id", id, nullptr)) return std::string();
    return std::to_string(id);
}

ordered_json MapManagerRoomInside::ToJsonObject() const {
    ordered_json object = ordered_json::object();
    if (Info && !Info->empty()) object["Info"] = *Info;
    if (auto size = Size.ToJsonObject()) object["Size"] = std::move(*size);
    if (auto position = Position.ToJsonObject()) object["Position"] = std::move(*position);
    // Group 0 is a real value and is written, unlike a zero coordinate; only negative groups are
    // omitted.
    if (Group >= 0) object["Group"] = Group;
    return object;
}

void MapManagerRoomInside::ShowInfo() const {
    host::Debug::Log(Info.value_or(""));
    host::Debug::Log(std::to_string(Size.X) + ", " + std::to_string(Size.Y));
    host::Debug::Log("Position:");
    host::Debug::Log(std::to_string(Position.X));
    host::Debug::Log(std::to_string(Position.Y));
    host::Debug::Log(std::to_string(Group));
}

std::optional<MapManagerRoomInside::ThemeMap> MapManagerRoomInside::ReadThemeMap(std::string_view text,
                                                                                std::string* error) {
    const std::optional<json> parsed = DecoDataReader::Parse(text, error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        Fail(error, "not a JSON object of levels");
        return std::nullopt;
    }
    ThemeMap map;
    for (const auto& [key, entries] : parsed->items()) {
        if (!entries.is_array()) {
            Fail(error, "level \"" + key + "\" is not an array");
            return std::nullopt;
        }
        // Created before its entries are read, so an empty array still yields a level, with no
        // rooms.
        std::vector<MapManagerRoomInside>& level = map[key];
        for (const json& entry : entries) {
            MapManagerRoomInside room;
            if (!ReadEntry(entry, room, error)) {
                // Builds up the path, as in: level "1": Size."X" is not a number in the int range.
                // One bad entry rejects the whole map.
                if (error) *error = "level \"" + key + "\": " + *error;
                return std::nullopt;
            }
            level.push_back(std::move(room));
        }
    }
    return map;
}

}  // namespace velmo
