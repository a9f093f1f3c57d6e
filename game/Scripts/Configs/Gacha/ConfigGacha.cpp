/*
 * Indexes the gacha boxes by unique Id and by several shared properties, from which the lookups
 * read.
 */
#include "game/Scripts/Configs/Gacha/ConfigGacha.h"

namespace velmo {

void ConfigGacha::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    // Many boxes may share a kind; the key type here is the one GetListByType passes.
    RebuildIndexByField<GachaType>("Type", true);
    RebuildIndexByField<velmo::ItemType>("ItemType", true);
    RebuildIndexByField<std::string>("ThemeId", true);
    RebuildIndexByField<MainColorType>("bgColor", true);
}

const ConfigGachaRecord* ConfigGacha::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigGachaRecord*>* ConfigGacha::GetListByType(GachaType type) const {
    return GetRecordsByIndex("Type", type);
}

}  // namespace velmo
