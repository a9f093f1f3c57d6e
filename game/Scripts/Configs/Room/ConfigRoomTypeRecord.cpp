/*
 * Binds the room type columns to members; UnlockType, IconType and MainColor are enum cells,
 * UnlockRequire a plain number and CompletedReward unparsed text.
 */
#include "game/Scripts/Configs/Room/ConfigRoomTypeRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigRoomTypeRecord>> ConfigRoomTypeRecord::ConfigFields() {
    using R = ConfigRoomTypeRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::UnlockType>("UnlockType"),
            Field<&R::UnlockRequire>("UnlockRequire"),
            Field<&R::CompletedReward>("CompletedReward"),
            Field<&R::IconType>("IconType"),
            Field<&R::MainColor>("MainColor")};
}

}  // namespace velmo
