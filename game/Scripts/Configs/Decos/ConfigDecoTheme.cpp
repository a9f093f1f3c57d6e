#include "game/Scripts/Configs/Decos/ConfigDecoTheme.h"

namespace velmo {

std::vector<ConfigField<ConfigDecoThemeRecord>> ConfigDecoThemeRecord::ConfigFields() {
    using R = ConfigDecoThemeRecord;
    return {Field<&R::Id>("Id"), Field<&R::Name>("Name")};
}

void ConfigDecoTheme::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigDecoThemeRecord* ConfigDecoTheme::GetDecoThemeById(int id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace velmo
