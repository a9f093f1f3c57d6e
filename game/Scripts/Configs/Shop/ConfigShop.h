#pragma once
// ConfigShop: every shop offer, currency packs and real-money packs alike (text "ConfigShop"). Its rows are
// shared by every reader for the whole process; the one change they take is SetRewards, with which a home
// pack's offer puts its own rewards on its row.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/Configs/Shop/PackageType.h"
#include "game/Scripts/Configs/Shop/PowerType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigShop : public ConfigDataTable<ConfigShopRecord> {
public:
    using Rows = std::vector<const ConfigShopRecord*>;

    const ConfigShopRecord* GetById(int id) const;
    // The rows of a kind in load order; none when there are none.
    const Rows* GetListByType(PowerType type) const;
    // The first row of the product id (compared as text) or of the pack kind; none when there is none.
    const ConfigShopRecord* GetByProductId(const std::string& productId) const;
    const ConfigShopRecord* GetByPackType(PackageType packType) const;
    // A new list of the Package rows in load order, empty when there are none.
    Rows GetListPackage() const;

    // Replaces the row's Rewards for the rest of the process. False, changing nothing, for a row that is not
    // this table's.
    bool SetRewards(const ConfigShopRecord& row, std::string rewards);

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
