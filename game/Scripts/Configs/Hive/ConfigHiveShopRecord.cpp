/*
 * Binds the shop columns and works out the coin price from the remote factor.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveShopRecord.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigPrice.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveShopRecord>> ConfigHiveShopRecord::ConfigFields() {
    using R = ConfigHiveShopRecord;
    return {Field<&R::Id>("Id"), Field<&R::Coin>("Coin"), Field<&R::Gem>("Gem"),
            Field<&R::PriceType>("PriceType"), Field<&R::Enable>("Enable")};
}

int ConfigHiveShopRecord::GetCoin() const {
    const int price =
        ConfigPrice::Scaled(QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::decor_coin_factor), Coin);
    // Both bounds fall inside the zeroed band: a scaled price of 1499 stays 1499, 1500 and 5000
    // become 0, and 5001 stays 5001.
    return price >= 1500 && price <= 5000 ? 0 : price;
}

}  // namespace velmo
