/*
 * Picks find-out rooms from the whole table, either at random or by position.
 */
#include "game/Scripts/Configs/Findout/ConfigFindout.h"

#include "game/Scripts/Configs/ConfigRandom.h"

namespace velmo {

const ConfigFindoutRecord* ConfigFindout::GetRoomRandom() const {
    return ConfigRandom::Pick(Records(), TableName());
}

const ConfigFindoutRecord* ConfigFindout::GetFindoutByIndex(int index) const {
    // The index counts rows, not Ids: three rows accept 0 to 2.
    if (index < 0 || static_cast<std::size_t>(index) >= Records().size()) return nullptr;
    return &Records()[static_cast<std::size_t>(index)];
}

}  // namespace velmo
