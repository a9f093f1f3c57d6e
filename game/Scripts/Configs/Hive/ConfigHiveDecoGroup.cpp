/*
 * Indexes the decoration groups twice, by Id for a single row and by DecoId for a list.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroup.h"

namespace velmo {

void ConfigHiveDecoGroup::RebuildIndex() {
    // False marks an index read one row at a time, true one read as lists.
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int>("DecoId", true);
}

const ConfigHiveDecoGroupRecord* ConfigHiveDecoGroup::GetDecoGroupById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigHiveDecoGroupRecord*>* ConfigHiveDecoGroup::GetListDecoGroupsByDecoId(
    int decoId) const {
    return GetRecordsByIndex("DecoId", decoId);
}

}  // namespace velmo
