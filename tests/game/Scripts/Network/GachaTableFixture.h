#pragma once
// Fills the current engine's gacha table with boxes of the given ids and kinds (the rest of each row is
// fixed), replacing what it held.

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"

namespace velmo::testing {

inline void FillGachaTable(const std::vector<std::pair<int, std::string>>& boxes) {
    std::string text =
        "Id\tName\tType\tThemeId\tHasAds\tGemPriceOnce\tGemPriceTen\tTicketPriceOnce\tTicketPriceTen\t"
        "CoinPriceOnce\tCoinPriceTen\tItemType\tPriority\tbgColor\n";
    for (const auto& [id, type] : boxes)
        text += std::to_string(id) + "\tBox\t" + type + "\t" + std::to_string(id) +
                "\tfalse\t20\t180\t1\t9\t100\t2000\tGem\t0\tViolet\n";
    ConfigManager::ConfigGacha().Clear();
    if (!boxes.empty()) ConfigManager::ConfigGacha().LoadFromString(text);
}

}  // namespace velmo::testing
