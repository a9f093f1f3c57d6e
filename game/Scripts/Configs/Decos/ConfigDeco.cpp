/*
 * Indexes the decorations by unique Id and by theme; the index names built here must match the
 * ones the two lookups pass.
 */
#include "game/Scripts/Configs/Decos/ConfigDeco.h"

namespace velmo {

void ConfigDeco::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<int>("ThemeId", true);
}

const ConfigDecoRecord* ConfigDeco::GetDecoById(int id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigDecoRecord*>* ConfigDeco::GetListDecoByThemeId(int themeId) const {
    return GetRecordsByIndex("ThemeId", themeId);
}

}  // namespace velmo
