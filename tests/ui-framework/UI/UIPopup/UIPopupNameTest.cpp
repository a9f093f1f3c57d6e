/*
 * Pins the popup name enum to its texts and numbers, and the database lookup to an exact,
 * first-match search.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui-framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace tarn::ui {
namespace {

TEST(UIPopupName, ThirtyOneValuesEachHaveTheirOwnName) {
    std::set<std::string> names;
    for (int n = 0; n <= 8000; ++n) {
        const std::string text = ToString(static_cast<UIPopupName>(n));
        // A value with no name reads as its decimal digits, as 4 does below, so it is skipped and
        // names alone are counted.
        if (text == std::to_string(n)) continue;
        EXPECT_TRUE(names.insert(text).second) << text;
    }
    EXPECT_EQ(names.size(), 31u);
    EXPECT_EQ(ToString(UIPopupName::VoucherPopup), "VoucherPopup");
    EXPECT_EQ(static_cast<int>(UIPopupName::SpecialHivePackUpSale), 7007);
    EXPECT_EQ(ToString(UIPopupName::None), "None");
    EXPECT_EQ(ToString(static_cast<UIPopupName>(4)), "4");
}

TEST(UIPopupDatabase, TheFirstLinkWithTheExactNameWins) {
    UIPopupDatabase db;
    // The lower-case link stands first, so a search that ignored case would give LowerCaseShop for
    // Shop; of the two Shop links the first, ShopA, is found.
    db.database = {{"shop", "LowerCaseShop"}, {"Shop", "ShopA"}, {"Shop", "ShopB"}, {"Reward", "RewardDlg"}};
    ASSERT_NE(db.Find("Shop"), nullptr);
    EXPECT_EQ(db.Find("Shop")->templateName, "ShopA");
    EXPECT_EQ(db.Find("shop")->templateName, "LowerCaseShop");
    EXPECT_EQ(db.Find("SHOP"), nullptr);
    EXPECT_EQ(db.Find("Shop "), nullptr);
    EXPECT_EQ(db.Find(""), nullptr);
    db.Reset();
    EXPECT_TRUE(db.Database().empty());
    EXPECT_EQ(db.Find("Reward"), nullptr);
}

}  // namespace
}  // namespace tarn::ui
