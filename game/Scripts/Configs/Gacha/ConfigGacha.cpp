#include "game/Scripts/Configs/Gacha/ConfigGacha.h"

#include "game/Scripts/Configs/ConfigPrice.h"
#include "game/Scripts/Common/QLXDefine.h"

namespace velmo {

namespace {
int GachaCoinFactor() {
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
    return ConfigPrice::Scaled(GachaCoinFactor(), CoinPriceTen, 5000);
}

void ConfigGacha::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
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
