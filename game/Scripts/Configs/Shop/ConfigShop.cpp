/*
 * Keeps four indexes over the shop rows and answers each getter from one of them. The index names
 * are plain strings, so a getter must ask for the same name and key type that RebuildIndex
 * registered.
 */
#include "game/Scripts/Configs/Shop/ConfigShop.h"

namespace velmo {

void ConfigShop::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
    RebuildIndexByField<PowerType>("Type", true);
    RebuildIndexByField<std::string>("ProductId", true);
    RebuildIndexByField<PackageType>("PackType", true);
}

const ConfigShopRecord* ConfigShop::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigShop::Rows* ConfigShop::GetListByType(PowerType type) const {
    return GetRecordsByIndex("Type", type);
}

const ConfigShopRecord* ConfigShop::GetByProductId(const std::string& productId) const {
    return GetRecordByIndex("ProductId", productId);
}

const ConfigShopRecord* ConfigShop::GetByPackType(PackageType packType) const {
    return GetRecordByIndex("PackType", packType);
}

// Copies the list of pointers, not the rows, so the entries still point into this table.
ConfigShop::Rows ConfigShop::GetListPackage() const {
    const Rows* packages = GetListByType(PowerType::Package);
    return packages ? *packages : Rows();
}

// Matches the row by address, so a copy with equal fields is refused. Rewards is not an indexed
// field, so no index needs rebuilding.
bool ConfigShop::SetRewards(const ConfigShopRecord& row, std::string rewards) {
    for (const ConfigShopRecord& own : Records()) {
        if (&own != &row) continue;
        // The table's rows are its own non-const objects; it hands them out as const to everyone else.
        const_cast<ConfigShopRecord&>(own).Rewards = std::move(rewards);
        return true;
    }
    return false;
}

}  // namespace velmo
