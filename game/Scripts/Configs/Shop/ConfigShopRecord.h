#pragma once
// ConfigShopRecord: one row of ConfigShop, the table's cells as typed members.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Configs/Shop/PackageType.h"
#include "game/Scripts/Configs/Shop/PowerType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigShopRecord {
    int Id = 0;
    std::string Name;
    PowerType Type = PowerType::Coin;
    int Amount = 0;
    float Price = 0.0f;  // real-money price shown for store products
    bool HasAds = false;
    std::string Rewards;  // item-list text of what the row grants
    std::string ProductId;
    std::string ProductType;
    int Discount = 0;
    int IdIcon = 0;
    PackageType PackType = PackageType::None;

    // Rewards read as an item list at every call (SetRewards may have changed it); none for an empty cell.
    std::optional<QLXItemList> ListRewards() const;

    static std::vector<ConfigField<ConfigShopRecord>> ConfigFields();
};

}  // namespace velmo
