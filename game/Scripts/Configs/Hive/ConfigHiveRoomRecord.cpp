/*
 * Ties the Index, Coin and Wood columns to the int members that hold them.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveRoomRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveRoomRecord>> ConfigHiveRoomRecord::ConfigFields() {
    using R = ConfigHiveRoomRecord;
    return {Field<&R::Index>("Index"), Field<&R::Coin>("Coin"), Field<&R::Wood>("Wood")};
}

}  // namespace velmo
