/*
 * Builds one record's JSON member by member; the ordered object keeps insertion order, so the
 * order of the tests is the order in the text.
 */
#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"

namespace velmo {

nlohmann::ordered_json DecoDataArray::ToJsonObject() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    if (Info && !Info->empty()) record["Info"] = *Info;
    if (Position)
        if (auto position = Position->ToJsonObject()) record["Position"] = std::move(*position);
    if (WorldDirect > 0) record["WorldDirect"] = WorldDirect;
    if (Size)
        if (auto size = Size->ToJsonObject()) record["Size"] = std::move(*size);
    // Group 0 is written, unlike direction 0.
    if (Group >= 0) record["Group"] = Group;
    return record;
}

}  // namespace velmo
