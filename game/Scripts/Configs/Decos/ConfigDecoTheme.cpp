/*
 * Indexes the themes by Id, one row per key, and looks them up through that index.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoTheme.h"

namespace velmo {

void ConfigDecoTheme::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigDecoThemeRecord* ConfigDecoTheme::GetDecoThemeById(int id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace velmo
