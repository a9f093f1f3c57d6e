/*
 * Turns JSON text into records grouped by tree level, stopping at the first error. The text goes
 * through Parse, which turns the library's exceptions into an empty result; Read then walks the
 * levels and hands each element to ReadRecord, which relies on the member readers. A failure
 * travels up as false or nullopt with its reason in the optional error string, and no partly read
 * result is returned.
 */
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmo {

namespace {

using nlohmann::json;

// The result is false on every path, so a reader can report and leave in one statement. The reason
// is dropped when the caller passed no string.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A member name that is a whole decimal number in the int range ("-1" too); others are no level.
std::optional<int> LevelOf(std::string_view name) {
    int level = 0;
    const char* end = name.data() + name.size();
    auto [at, ec] = std::from_chars(name.data(), end, level);
    // "12a" stops at the "a", so at is not end; a number too big for int sets ec. "01" still
    // passes here as 1 and is caught in Read.
    if (name.empty() || ec != std::errc() || at != end) return std::nullopt;
    return level;
}

// Thrown by the parse callback to stop a text nested deeper than the form can be.
struct TooDeep {};

// Reads an {"X", "Y", "Z"} member when present and not null; absent coordinates are 0.
bool ReadVector(const json& record, const char* name, std::optional<DecoVector3>& value, std::string* error) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_object()) return Fail(error, std::string("\"") + name + "\" is not an object");
    // Filled apart from value, which therefore stays untouched if a later axis fails. An empty
    // object still gives a vector of zeros.
    DecoVector3 vector;
    for (auto [axis, slot] :
         {std::pair{"X", &vector.X}, std::pair{"Y", &vector.Y}, std::pair{"Z", &vector.Z}}) {
        auto member = it->find(axis);
        if (member == it->end() || member->is_null()) continue;
        const double number = member->is_number() ? member->get<double>() : 0.0;
        // The range test comes before the cast, since casting a double beyond float's range is
        // undefined; 1e39 is refused here.
        if (!member->is_number() || !(std::fabs(number) <= std::numeric_limits<float>::max()))
            return Fail(error, std::string("\"") + name + "." + axis + "\" is not a float");
        *slot = static_cast<float>(number);
    }
    value = vector;
    return true;
}

}  // namespace

bool DecoDataReader::ReadInt(const json& object, const char* name, int& value, std::string* error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (it->is_number_float()) {
        // Writers may spell a whole number as 6.0; a fraction is no integer.
        const double number = it->get<double>();
        if (number != std::trunc(number)) return Fail(error, std::string("\"") + name + "\" is not an integer");
        // Infinity equals its own trunc and gets this far, so the range test must stop it before
        // the cast.
        if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
            return Fail(error, std::string("\"") + name + "\" is out of range");
        value = static_cast<int>(number);
        return true;
    }
    if (!it->is_number_integer()) return Fail(error, std::string("\"") + name + "\" is not an integer");
    // Unsigned values are compared as unsigned: read as int64, 18446744073709551615 would turn
    // into -1 and pass the range test.
    if (it->is_number_unsigned()
            ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : (it->get<std::int64_t>() < std::numeric_limits<int>::min() ||
               it->get<std::int64_t>() > std::numeric_limits<int>::max()))
        return Fail(error, std::string("\"") + name + "\" is out of range");
    value = it->get<int>();
    return true;
}

bool DecoDataReader::ReadBool(const json& object, const char* name, bool& value, std::string* error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_boolean()) return Fail(error, std::string("\"") + name + "\" is not a bool");
    value = it->get<bool>();
    return true;
}

bool DecoDataReader::ReadString(const json& object, const char* name, std::string& value,
                                std::string* error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return Fail(error, std::string("\"") + name + "\" is not a string");
    value = it->get<std::string>();
    return true;
}

std::optional<json> DecoDataReader::Parse(std::string_view text, std::string* error) {
    // The depth counts the containers already open, 0 for the outermost, so with a limit of 8 the
    // ninth nested one throws. Returning false would only discard the value and let the parse go
    // on.
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return json::parse(text, limitDepth);
    } catch (const json::exception& e) {  // syntax, and numbers beyond a double
        Fail(error, e.what());
    } catch (const TooDeep&) {
        // TooDeep is no json::exception, so it needs its own handler to keep it from reaching the
        // caller.
        Fail(error, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    return std::nullopt;
}

std::optional<json> DecoDataReader::ParseObject(std::string_view text, std::string* error) {
    std::optional<json> parsed = Parse(text, error);
    if (parsed && !parsed->is_object()) {
        Fail(error, "the info is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

std::optional<DecoDataArray> DecoDataReader::ReadRecord(const json& record, std::string* error) {
    if (!record.is_object()) {
        Fail(error, "a record is not an object");
        return std::nullopt;
    }
    DecoDataArray data;
    std::string info;
    if (!ReadString(record, "Info", info, error)) return std::nullopt;
    // ReadString succeeds for an absent member too, so a second lookup tells absent or null (no
    // Info) from an empty text (Info set to "").
    if (auto it = record.find("Info"); it != record.end() && it->is_string()) data.Info = std::move(info);
    // The chain stops at the first failure, so error names the first bad member in this order.
    if (!ReadVector(record, "Position", data.Position, error) ||
        !ReadInt(record, "WorldDirect", data.WorldDirect, error) ||
        !ReadVector(record, "Size", data.Size, error) || !ReadInt(record, "Group", data.Group, error))
        return std::nullopt;
    return data;
}

std::optional<DecoDataLevels> DecoDataReader::Read(std::string_view text, std::string* error) {
    const std::optional<json> parsed = Parse(text, error);
    if (!parsed) return std::nullopt;
    const json& document = *parsed;
    if (!document.is_object()) {
        Fail(error, "not a JSON object of levels");
        return std::nullopt;
    }
    DecoDataLevels levels;
    for (const auto& [name, records] : document.items()) {
        const std::optional<int> level = LevelOf(name);
        if (!level) continue;
        // "01" would read as a second copy of level 1.
        if (std::to_string(*level) != name) {
            Fail(error, "level key \"" + name + "\" is not the plain text of its number");
            return std::nullopt;
        }
        if (!records.is_array()) {
            Fail(error, "level " + name + " is not an array");
            return std::nullopt;
        }
        // Indexing creates the level even when its array is empty, so "2": [] yields an empty list
        // under 2.
        std::vector<DecoDataArray>& list = levels[*level];
        for (const json& record : records) {
            std::optional<DecoDataArray> data = ReadRecord(record, error);
            if (!data) {
                // ReadRecord has already stored its reason; the prefix makes it, for example,
                // level 1: "Group" is not an integer.
                if (error) *error = "level " + name + ": " + *error;
                return std::nullopt;
            }
            list.push_back(std::move(*data));
        }
    }
    return levels;
}

}  // namespace velmo
