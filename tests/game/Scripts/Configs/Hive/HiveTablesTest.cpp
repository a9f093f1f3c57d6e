/*
 * Exercises the hive tables: shop prices and enabled flags, theme unlock requirements, decoration
 * groups and rooms. Most tests load fixture text and look rows up by key, while the price and
 * bad-data cases fill a record by hand, since those methods need only its own fields. The group
 * data is parsed on demand, so its test follows what is kept between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroup.h"
#include "game/Scripts/Configs/Hive/ConfigHiveRoom.h"
#include "game/Scripts/Configs/Hive/ConfigHiveShop.h"
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlock.h"
#include "host/core/Debug.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"

namespace velmo {
namespace {

using testing::FixtureTables;
using testing::TableText;

TEST(ConfigHiveShop, CoinPricesFrom1500To5000AreNotSold) {
    // decor_coin_factor is 5.
    struct Case {
        int coin, price;
    };
    // The price is coin * 5, and the limits apply to that product, both ends included: 300 gives
    // 1500 and 1000 gives 5000, so both become 0, while 299 gives 1495 and 1001 gives 5005. The
    // largest int stays at the int limit instead of wrapping.
    const Case cases[] = {
        {299, 1495}, {300, 0}, {1000, 0}, {1001, 5005}, {0, 0}, {-10, -50}, {2147483647, 2147483647}};
    for (const Case& c : cases) {
        ConfigHiveShopRecord row;
        row.Coin = c.coin;
        EXPECT_EQ(row.GetCoin(), c.price) << c.coin;
    }
}

TEST(ConfigHiveShop, EnabledAndDisabledRowsByTheBool) {
    ConfigHiveShop shop;
    shop.LoadFromString(FixtureTables().at("ConfigHiveShop"));
    ASSERT_NE(shop.GetEnableDecos(false), nullptr);
    EXPECT_EQ(shop.GetEnableDecos(false)->size(), 1u);
    EXPECT_EQ(shop.GetEnableDecos(true)->size(), 2u);
    EXPECT_EQ(shop.GetDecoById(1000001)->PriceType, HiveShopPriceType::Gem);

    ConfigHiveShop allEnabled;
    // Both "1" and "TRUE" read as true. With no disabled row left, the false list is null, not
    // empty.
    allEnabled.LoadFromString(
        TableText("Id\tCoin\tGem\tPriceType\tEnable", {"1\t1\t1\tCoin\t1", "2\t1\t1\tFindout\tTRUE"}));
    EXPECT_EQ(allEnabled.GetEnableDecos(false), nullptr);
    EXPECT_EQ(allEnabled.GetEnableDecos(true)->size(), 2u);
}

TEST(ConfigHiveThemeUnlock, RequiredRoomThemesOfEveryRoomThemeRowRepeatsKept) {
    ConfigHiveThemeUnlock themes;
    themes.LoadFromString(FixtureTables().at("ConfigHiveThemeUnlock"));
    // Row 200011 supplies 520010 and 520011; the other 520010 comes from another row and is not
    // merged.
    EXPECT_EQ(themes.GetAllListThemeUnlockRequires(), (std::vector<int>{520010, 520010, 520011}));
    EXPECT_EQ(themes.GetThemeById(200011)->ListRoomThemeUnlockRequires(), (std::vector<int>{520010, 520011}));
    EXPECT_EQ(themes.GetEnableThemes(false)->front()->UnlockType, HiveThemeUnlockType::Findout);
    // This list is returned by value, so an empty table gives an empty vector instead of null.
    EXPECT_TRUE(ConfigHiveThemeUnlock().GetAllListThemeUnlockRequires().empty());
}

TEST(HiveTables, GroupsAndRoomsByKey) {
    ConfigHiveDecoGroup groups;
    groups.LoadFromString(FixtureTables().at("ConfigHiveDecoGroup"));
    EXPECT_EQ(groups.GetDecoGroupById("1000000_1")->ColorId, 1);
    EXPECT_EQ(groups.GetDecoGroupById("1000000_2"), nullptr);
    EXPECT_EQ(groups.GetListDecoGroupsByDecoId(1000001), nullptr);

    ConfigHiveRoom rooms;
    rooms.LoadFromString(FixtureTables().at("ConfigHiveRoom"));
    EXPECT_EQ(rooms.GetRoomByIndex(1)->Wood, 0);
    EXPECT_EQ(rooms.GetRoomByIndex(3), nullptr);
}

TEST(ConfigHiveDecoGroup, DataIsParsedOnceAfterAGoodParseAndRetriedAfterABadOne) {
    host::ScopedLogCapture log;
    ConfigHiveDecoGroup groups;
    groups.LoadFromString(FixtureTables().at("ConfigHiveDecoGroup"));
    const ConfigHiveDecoGroupRecord* group = groups.GetDecoGroupById("1000000_1");
    const DecoDataLevels* data = group->Data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->at(1).at(0).Info, "{\"Id\":1000000}");
    // The same pointer comes back, so a successful parse is kept in the record.
    EXPECT_EQ(group->Data(), data);

    // A level whose value is not an array makes the whole parse fail. The failure is not
    // remembered: two calls log two errors, and once Json is corrected the next call succeeds. An
    // empty array is valid and gives a level with no entries.
    ConfigHiveDecoGroupRecord bad;
    bad.Id = "7_1";
    bad.Json = R"({"1": 5})";
    EXPECT_EQ(bad.Data(), nullptr);
    EXPECT_EQ(bad.Data(), nullptr);
    EXPECT_EQ(log->Count("ConfigHiveDecoGroup 7_1 Json: level 1 is not an array"), 2u);
    bad.Json = R"({"1": []})";
    ASSERT_NE(bad.Data(), nullptr);
    EXPECT_TRUE(bad.Data()->at(1).empty());

    // Drops the errors logged above, so the check below sees only the empty record, whose missing
    // Json gives null without a message.
    log->Clear();
    ConfigHiveDecoGroupRecord empty;
    EXPECT_EQ(empty.Data(), nullptr);
    EXPECT_TRUE(log->lines().empty());
}

}  // namespace
}  // namespace velmo
