/*
 * Binds the unlock columns to members; UnlockRequire stays text here and becomes integers only
 * when ListRoomThemeUnlockRequires is called.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlockRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveThemeUnlockRecord>> ConfigHiveThemeUnlockRecord::ConfigFields() {
    using R = ConfigHiveThemeUnlockRecord;
    return {Field<&R::Id>("Id"), Field<&R::DecoPriceFactor>("DecoPriceFactor"), Field<&R::Enable>("Enable"),
            Field<&R::UnlockType>("UnlockType"), Field<&R::UnlockRequire>("UnlockRequire")};
}

}  // namespace velmo
