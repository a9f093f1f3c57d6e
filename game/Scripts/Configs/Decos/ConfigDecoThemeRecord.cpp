/*
 * Binds the theme table's two columns, Id and Name, to the record's members.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoThemeRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigDecoThemeRecord>> ConfigDecoThemeRecord::ConfigFields() {
    using R = ConfigDecoThemeRecord;
    return {Field<&R::Id>("Id"), Field<&R::Name>("Name")};
}

}  // namespace velmo
