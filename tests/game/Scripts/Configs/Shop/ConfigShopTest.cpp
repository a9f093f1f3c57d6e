/*
 * Tests the shop table: how empty cells are read, how rows are found by id, kind, product or pack,
 * and how reward text becomes an item list. Rewards are parsed from the row's current text at each
 * call, so text replaced through SetRewards shows up in the next list. Pointers handed out earlier
 * keep seeing the same row.
 */
#include "game/Scripts/Configs/Shop/ConfigShop.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"

namespace velmo {
namespace {

using testing::FixtureTables;
using testing::TableText;

const std::string kShopHeader =
    "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackType";

TEST(ConfigShop, AnEmptyTypeCellReadsAsCoin) {
    ConfigShop shop;
    // Twelve cells matching kShopHeader, with Type and PackType empty. The first falls back to
    // Coin and the second to None, since each enum has its own empty value.
    shop.LoadFromString(TableText(kShopHeader, {"9\tX\t\t1\t0\tfalse\t\t\t\t0\t0\t"}));
    ASSERT_NE(shop.GetById(9), nullptr);
    EXPECT_EQ(shop.GetById(9)->Type, PowerType::Coin);
    EXPECT_EQ(shop.GetById(9)->PackType, PackageType::None);
    EXPECT_EQ(shop.GetListByType(PowerType::Coin)->size(), 1u);
}

TEST(ConfigShop, RewardsReadAsAnItemListAtEveryCall) {
    ConfigShop shop;
    shop.LoadFromString(FixtureTables().at("ConfigShop"));
    const std::optional<QLXItemList> starter = shop.GetById(2)->ListRewards();
    ASSERT_TRUE(starter);
    ASSERT_EQ(starter->size(), 2u);
    EXPECT_EQ((*starter)[0].Type, ItemType::Coin);
    EXPECT_EQ((*starter)[0].Count, 5000);
    EXPECT_EQ((*starter)[1].Type, ItemType::Gem);
    // A record without reward text gives no value at all, not an empty list.
    EXPECT_FALSE(ConfigShopRecord().ListRewards());
}

TEST(ConfigShop, FindsRowsByKindProductAndPack) {
    ConfigShop shop;
    shop.LoadFromString(FixtureTables().at("ConfigShop"));
    EXPECT_EQ(shop.GetByProductId("pack.starter")->Id, 2);
    EXPECT_EQ(shop.GetByProductId("pack.none"), nullptr);
    EXPECT_EQ(shop.GetByProductId("")->Id, 1);  // the coin row has no product id
    EXPECT_EQ(shop.GetByPackType(PackageType::BeingerPack)->Id, 2);
    EXPECT_EQ(shop.GetByPackType(PackageType::ReturnPack), nullptr);
    EXPECT_EQ(shop.GetListByType(PowerType::Help), nullptr);
    EXPECT_EQ(shop.GetById(3)->Price, 4.99f);

    // The packages come back by value in table order, without the coin row. Having none gives an
    // empty list, where GetListByType gives null.
    const ConfigShop::Rows packages = shop.GetListPackage();
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages[0]->Id, 2);
    EXPECT_EQ(packages[1]->Id, 3);
    EXPECT_TRUE(ConfigShop().GetListPackage().empty());
}

TEST(ConfigShop, SetRewardsChangesTheSharedRowOfThisTableOnly) {
    ConfigShop shop;
    shop.LoadFromString(FixtureTables().at("ConfigShop"));
    const ConfigShopRecord* home = shop.GetByPackType(PackageType::HivePack1);
    // The row is passed as const but changed by the table that owns it, so home already shows the
    // new text.
    ASSERT_TRUE(shop.SetRewards(*home, "1_300;5_20;"));
    EXPECT_EQ(shop.GetById(3), home);
    EXPECT_EQ(shop.GetById(3)->Rewards, "1_300;5_20;");
    const std::optional<QLXItemList> rewards = home->ListRewards();
    ASSERT_TRUE(rewards);
    // The semicolon after the last pair adds no item: "1_300;5_20;" is two items.
    EXPECT_EQ(*rewards, (QLXItemList{QLXItem("1", 300), QLXItem("5", 20)}));

    ConfigShopRecord stranger;
    EXPECT_FALSE(shop.SetRewards(stranger, "1_1;"));
    EXPECT_EQ(stranger.Rewards, "");
    // The second table has an equal row with the same id. SetRewards still refuses it, so a row
    // belongs to a table by identity, not by its id or contents.
    ConfigShop other;
    other.LoadFromString(FixtureTables().at("ConfigShop"));
    EXPECT_FALSE(shop.SetRewards(*other.GetById(3), "1_1;"));
    EXPECT_EQ(other.GetById(3)->Rewards, "5_100;");
}

}  // namespace
}  // namespace velmo
