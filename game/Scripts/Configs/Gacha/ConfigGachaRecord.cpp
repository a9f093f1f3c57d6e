/*
 * Binds the gacha box columns and works out the coin prices to charge from the loaded base prices.
 */
#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigPrice.h"

namespace velmo {

namespace {
int GachaCoinFactor() {
    // Read anew for each price instead of being stored, so a changed remote factor applies without
    // reloading the table.
    return QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::gacha_coin_factor);
}
}  // namespace

std::vector<ConfigField<ConfigGachaRecord>> ConfigGachaRecord::ConfigFields() {
    using R = ConfigGachaRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::Type>("Type"),
            Field<&R::ThemeId>("ThemeId"),
            Field<&R::HasAds>("HasAds"),
            Field<&R::GemPriceOnce>("GemPriceOnce"),
            Field<&R::GemPriceTen>("GemPriceTen"),
            Field<&R::TicketPriceOnce>("TicketPriceOnce"),
            Field<&R::TicketPriceTen>("TicketPriceTen"),
            Field<&R::CoinPriceOnce>("CoinPriceOnce"),
            Field<&R::CoinPriceTen>("CoinPriceTen"),
            Field<&R::ItemType>("ItemType"),
            Field<&R::Priority>("Priority"),
            Field<&R::bgColor>("bgColor")};
}

int ConfigGachaRecord::GetCoinPriceOnce() const {
    return ConfigPrice::Scaled(GachaCoinFactor(), CoinPriceOnce);
}

int ConfigGachaRecord::GetCoinPriceTen() const {
    // The third argument is the amount taken off the ten-draw price: a factor of 5 and a base of
    // 2000 give 10000 less 5000, which is 5000.
    return ConfigPrice::Scaled(GachaCoinFactor(), CoinPriceTen, 5000);
}

}  // namespace velmo
