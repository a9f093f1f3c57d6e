// The home editor end to end on the null backend, driven by touches on the real scenes: a player past the
// tutorial rooms with wood, coins and a table in stock opens the Hive tab, buys a room from a shadow,
// opens it, and furnishes it from the catalogue: the table tapped in from stock, a chair dragged up out of
// the grid onto the floor, a lamp bought beyond stock, a wall lamp turned to the other wall, the floor
// tiles of another theme; then applies through the checkout and is back on the Hive tab. A second start of
// the game on the same folder finds the room's layout, the inventory and the coins as they were left.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "tests/app/HiveRoad.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

TEST(HiveRoad, ARoomBoughtFurnishedFromTheCatalogueAndAppliedIsKeptForTheNextStart) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle")) GTEST_SKIP() << "no packed bundles";
    Left left;
    HiveRoad::Seen seen;
    {
        RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
        HiveRoad road(run);
        ASSERT_TRUE(road.PrepareThePlayer()) << road.failure() << run.failure();
        PlayerDatabase* hub = PlayerDatabase::Instance();
        ASSERT_TRUE(road.OpenHiveTab()) << road.failure() << run.failure();
        host::Vector2 at;
        ASSERT_TRUE(road.BuyARoom(at)) << road.failure() << run.failure();
        ASSERT_TRUE(road.OpenRoom(at)) << road.failure() << run.failure();
        // A sideways pan scrolls the grid and lifts nothing out; locked, the grid stands still.
        float before = 0, after = 0;
        ASSERT_TRUE(road.PanCatalogueSideways(kCosy, before, after)) << road.failure() << run.failure();
        EXPECT_GT(after, before);
        EXPECT_EQ(Editing()->Current(), nullptr);
        Catalogue()->SetIsLockScroll(true);
        ASSERT_TRUE(road.PanCatalogueSideways(kCosy, before, after)) << road.failure() << run.failure();
        EXPECT_EQ(after, before);
        Catalogue()->SetIsLockScroll(false);
        ASSERT_TRUE(road.Furnish(at, seen)) << road.failure() << run.failure();
        EXPECT_EQ(seen.shoppingAfterTable, 0) << "the table came from stock";
        EXPECT_NE(seen.wallLampTurned, seen.wallLampFacing);
        EXPECT_EQ(seen.shoppingBeforeApply, 4) << "the chair, the lamp, the wall lamp and the tiles";
        const int coinsBefore = hub->Properties().Coin();
        ASSERT_TRUE(road.Checkout()) << road.failure() << run.failure();
        EXPECT_LT(hub->Properties().Coin(), coinsBefore) << "the checkout was paid";
        left = ReadLeft(seen.roomIndex);
        EXPECT_NE(std::find(left.groups.begin(), left.groups.end(), std::to_string(kTile) + "_0"), left.groups.end());
        for (int id : {kTable, kChair, kLamp, kWallLamp})
            EXPECT_NE(left.layout.find(std::to_string(id)), std::string::npos) << id;
        EXPECT_EQ(left.inventory[std::to_string(kTable)], 0) << "the table is in the room";
    }
    RoadScript again(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
    const Left found = ReadLeft(seen.roomIndex);
    EXPECT_EQ(found.coins, left.coins);
    EXPECT_EQ(found.inventory, left.inventory);
    EXPECT_EQ(found.groups, left.groups);
    EXPECT_EQ(found.layout, left.layout);
}

}  // namespace
}  // namespace velmo::testing
