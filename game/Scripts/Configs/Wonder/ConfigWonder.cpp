/*
 * Indexes the wonder rows by Id and looks single rows up through that index.
 */
#include "game/Scripts/Configs/Wonder/ConfigWonder.h"

namespace velmo {

void ConfigWonder::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigWonderRecord* ConfigWonder::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace velmo
