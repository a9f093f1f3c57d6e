/*
 * Indexes the shop rows by Id for one decoration and by Enable for the listed or unlisted rows as
 * a group.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveShop.h"

namespace velmo {

void ConfigHiveShop::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<bool>("Enable", true);
}

const ConfigHiveShopRecord* ConfigHiveShop::GetDecoById(int id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigHiveShopRecord*>* ConfigHiveShop::GetEnableDecos(bool enable) const {
    return GetRecordsByIndex("Enable", enable);
}

}  // namespace velmo
