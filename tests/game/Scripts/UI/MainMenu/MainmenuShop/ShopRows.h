#pragma once
// Currency rows for the shop table and the terms the shop screens show, for the shop's tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "host/text/LocalizationTable.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {

// One currency row of the shop table.
struct ShopRow {
    int id;
    const char* type;
    int amount;
    bool hasAds = false;
    int discount = 0;
};

// The table holds exactly these rows, in this order.
inline void LoadShopRows(const std::vector<ShopRow>& rows) {
    std::vector<std::string> lines;
    for (const ShopRow& r : rows)
        lines.push_back(std::to_string(r.id) + "\tRow\t" + r.type + "\t" + std::to_string(r.amount) + "\t0\t" +
                        (r.hasAds ? "true" : "false") + "\t\t\t\t" + std::to_string(r.discount) + "\t0\t");
    ConfigManager::ConfigShop().Clear();
    PublisherGlueTest::LoadShop(lines);
}

inline void UseShopTerms() {
    auto table = std::make_shared<host::LocalizationTable>();
    EXPECT_TRUE(table->Load(
        "Term\ten\tDescription\n"
        "1\tCoins\t\n2\tGems\t\n3\tEnergy\t\n4\tHints\t\n5\tWood\t\n7\tHelps\t\ntxtVoucher\tVouchers\t\n"
        "MessagePopup/txtNeedMore\tNeed more {0}\t\n"
        "MessagePopup/txtYouAreMissing\tYou are missing {0}\t\n"
        "txtNotEnoughCurrency\tNot enough {0}\t\n"));
    LingoLocalizationManager::UseTable(table);
}

}  // namespace velmo::testing
