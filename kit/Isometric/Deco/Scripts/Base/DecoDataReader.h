#pragma once
// DecoDataReader: the decoration JSON form read back (room maps, theme maps, wonder progress, home groups):
// an object whose member names are tree levels as decimal integer texts ("0" the rooms, "1" what stands on
// them, ...), each an array of records. Member names that are not integers are skipped, as are unknown
// members of a record; absent members keep their defaults (no Info, no Position, direction 0, no Size,
// group 0). A name that reads as a number but is not its plain text ("01", "-0") fails the read, so no
// level is read twice; so does a text nested deeper than kMaxDepth.
//
//   std::string error;
//   if (auto levels = DecoDataReader::Read(text, &error)) BuildRooms(levels->at(0));
//   else host::Debug::LogError(error);

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"

namespace velmo {

// The records of each tree level, each level in its text's order.
using DecoDataLevels = std::map<int, std::vector<DecoDataArray>>;

class DecoDataReader {
public:
    // Arrays and objects inside each other; the form itself needs four (levels, records, a record, its
    // position).
    static constexpr int kMaxDepth = 8;

    // None when the text is no JSON object, a level is not an array of objects or a member has the wrong
    // kind of value; `error` (when given) then holds why.
    static std::optional<DecoDataLevels> Read(std::string_view json, std::string* error = nullptr);
    // One record; none with the reason in `error` for a member of the wrong kind.
    static std::optional<DecoDataArray> ReadRecord(const nlohmann::json& record,
                                                   std::string* error = nullptr);

    // Member readers for the records and for the infos inside them. An absent or null member leaves the
    // value alone; a member of another kind (or an int out of range) answers false with the reason. An int
    // may be spelt as a whole float (6.0); a fraction is refused.
    static bool ReadInt(const nlohmann::json& object, const char* name, int& value, std::string* error);
    static bool ReadBool(const nlohmann::json& object, const char* name, bool& value, std::string* error);
    static bool ReadString(const nlohmann::json& object, const char* name, std::string& value,
                           std::string* error);
    // A JSON text parsed; none with the parser's message in `error`, or for a text nested deeper than
    // kMaxDepth.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error);
    // The same for a text that must be one JSON object (a deco info): none, with why, for anything else.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string* error);
};

}  // namespace velmo
