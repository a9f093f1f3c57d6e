#pragma once
// ConfigHiveShopRecord: one row of ConfigHiveShop, the table's cells as typed members.

#include <vector>

#include "game/Scripts/Configs/Hive/HiveShopPriceType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigHiveShopRecord {
    int Id = 0;
    int Coin = 0;  // base coin price; GetCoin is what is charged
    int Gem = 0;
    HiveShopPriceType PriceType = HiveShopPriceType::Coin;
    bool Enable = false;  // listed in the home shop

    // decor_coin_factor (remote, read at every call) times Coin; 0, not sold for coins, when that lies from
    // 1500 to 5000 inclusive.
    int GetCoin() const;

    static std::vector<ConfigField<ConfigHiveShopRecord>> ConfigFields();
};

}  // namespace velmo
