#pragma once
// ConfigGachaRecord: one row of ConfigGacha, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "game/Scripts/Configs/Room/MainColorType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigGachaRecord {
    int Id = 0;
    std::string Name;
    GachaType Type = GachaType::AllInOne;
    std::string ThemeId;  // the card pool's key
    bool HasAds = false;  // a free draw can be taken by watching an ad
    int GemPriceOnce = 0;
    int GemPriceTen = 0;
    int TicketPriceOnce = 0;
    int TicketPriceTen = 0;
    int CoinPriceOnce = 0;  // base prices; GetCoinPriceOnce and GetCoinPriceTen are what is charged
    int CoinPriceTen = 0;
    velmo::ItemType ItemType = velmo::ItemType::None;  // the currency the box is paid in
    int Priority = 0;                                  // 0 shows the box kind's title on the card
    MainColorType bgColor = MainColorType::Grey;

    // gacha_coin_factor (remote, read at every call) times CoinPriceOnce.
    int GetCoinPriceOnce() const;
    // gacha_coin_factor times CoinPriceTen, less 5000: 0 or below for a CoinPriceTen of 1000 or less.
    int GetCoinPriceTen() const;

    static std::vector<ConfigField<ConfigGachaRecord>> ConfigFields();
};

}  // namespace velmo
