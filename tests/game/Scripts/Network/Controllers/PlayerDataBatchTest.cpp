// The player data's changes of several records: checked whole, done whole, and saved as one batch.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/Room/RoomWinRecorder.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/PosixFileSystem.h"
#include "host/storage/RecordFolder.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace velmo {
namespace {

using json = nlohmann::ordered_json;

// Runs the real data hub over a real save folder and compares balances in memory with the records
// on disk. Tests that need a working hub begin with StartGame, which fills the room table and then
// starts the hub; Hold sets known balances and OnDisk reads back what was saved. The last test
// does without StartGame, because StartRealHub asserts a finished start and the start there has to
// fail.
class PlayerDataBatchTest : public testing::PlayerDatabaseFixture {
protected:
    // The smallest and largest reward are equal, so the first win of room 1 pays exactly 300 coins
    // and the tests can expect a fixed number.
    void StartGame() {
        testing::FillRooms({{.id = 1, .typeId = 1, .themeId = 1, .minCoin = 300, .maxCoin = 300}});
        StartRealHub();
    }
    void Flush() { store().WaitUntilIdle(); }
    // What is on disk for the key now.
    std::optional<json> OnDisk(const std::string& key) {
        // Saves are written in the background, so the store must be idle before the folder is
        // read, or an older record could be found.
        Flush();
        host::PosixFileSystem fs;
        return host::RecordFolder(fs, SaveFolder()).Read(key);
    }
    // Adds the difference to what is held now, so each case starts from the same balances whatever
    // the one before it took: after a price of 50 coins is paid from 100, this adds 50.
    void Hold(int coins, int gems) {
        PlayerProperty& p = hub->Properties();
        p.AddCoin(coins - p.Coin(), "Test");
        p.AddGem(gems - p.Gem(), "Test");
    }
};

TEST_F(PlayerDataBatchTest, AListTakeTakesTheWholePriceOrNothing) {
    StartGame();
    struct Case {
        const char* name;
        QLXItemList price;
        bool taken;
    };
    // The price with one kind twice needs the counts summed by kind: each 60 fits into 100 coins,
    // but together they ask for 120.
    const std::vector<Case> cases = {
        {"one item cannot be paid", {QLXItem(ItemType::Coin, "1", 50), QLXItem(ItemType::Gem, "2", 999)}, false},
        {"every item can be paid", {QLXItem(ItemType::Coin, "1", 50), QLXItem(ItemType::Gem, "2", 3)}, true},
        {"one kind twice, more than held together", {QLXItem(ItemType::Coin, "1", 60), QLXItem(ItemType::Coin, "1", 60)}, false},
        {"a count of nothing", {QLXItem(ItemType::Coin, "1", 0)}, false},
        {"a kind that has no balance", {QLXItem(ItemType::Room, "1", 1)}, false},
        {"an empty price", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(100, 5);
        EXPECT_EQ(hub->SubtractListResources(c.price, 0, "Shop"), c.taken);
        // A refused price must leave 100 coins and 5 gems; the one taken leaves 50 and 2. Whatever
        // is not a coin is counted as a gem, which holds because the price taken has just those
        // two kinds.
        long long coins = 100, gems = 5;
        if (c.taken)
            for (const QLXItem& item : c.price) (item.Type == ItemType::Coin ? coins : gems) -= item.Count;
        EXPECT_EQ(hub->Properties().Coin(), coins);
        EXPECT_EQ(hub->Properties().Gem(), gems);
    }
}

TEST_F(PlayerDataBatchTest, AListGrantIsCheckedWholeBeforeItsFirstGrant) {
    StartGame();
    Hold(100, 5);
    // The coins come first and could be granted alone, so a balance of 110 afterwards would show
    // that granting began before the whole list was checked.
    EXPECT_FALSE(hub->AddListResources(QLXItemList{QLXItem(ItemType::Coin, "1", 10), QLXItem(ItemType::Room, "77", 1)},
                                       "Test"))
        << "a room the tables do not know";
    // With 5 gems held, INT_MAX - 4 more would make INT_MAX + 1, one past what an int can hold.
    EXPECT_FALSE(hub->AddListResources(
        QLXItemList{QLXItem(ItemType::Coin, "1", 10), QLXItem(ItemType::Gem, "2", INT_MAX - 4)}, "Test"))
        << "past the largest count";
    EXPECT_EQ(hub->Properties().Coin(), 100);
    EXPECT_EQ(hub->Properties().Gem(), 5);
    EXPECT_TRUE(hub->AddListResources(QLXItemList{QLXItem(ItemType::Coin, "1", 10), QLXItem(ItemType::Room, "1", 1)},
                                      "Test"));
    // Just the 10 listed coins arrive: a room granted as an item is marked completed without
    // paying its 300 coin reward.
    EXPECT_EQ(hub->Properties().Coin(), 110);
    EXPECT_TRUE(hub->Room().IsCompletedRoom(1));
}

TEST_F(PlayerDataBatchTest, WhatIsSavedInsideAScopeGoesOutWhenTheOutermostScopeCloses) {
    StartGame();
    // Writes left from the start are finished first, so what is found later comes from the scopes
    // below.
    Flush();
    const int energyBefore = hub->Energy().Energy();
    {
        SaveScope outer;
        {
            SaveScope inner;
            hub->Properties().AddCoin(40, "Test");
        }
        hub->Energy().AddEnergy(3, "Test");
        // The inner scope has closed but the outer one is still open. The properties record may
        // not exist yet, and a missing one counts as 0 coins.
        EXPECT_EQ(OnDisk("PropertiesModel").value_or(json{{"Coin", 0}}).at("Coin"), 0) << "an inner scope sends nothing";
    }
    EXPECT_EQ(OnDisk("PropertiesModel")->at("Coin"), 40);
    EXPECT_EQ(OnDisk("EnergyModel")->at("Energy"), energyBefore + 3);
}

TEST_F(PlayerDataBatchTest, AWinPaysTheFirstCompletionWithTheCompletion) {
    StartGame();
    const RoomWinRecorder::Snapshot won = RoomWinRecorder::Record(1, 0, false, 20, 20);
    EXPECT_EQ(won.CoinsGranted, 300);
    EXPECT_EQ(OnDisk("PropertiesModel")->at("Coin"), 300);
    EXPECT_EQ(OnDisk("RoomModel")->at("AllRoomDatas").at("1").at("CompletedCount"), 1);
    // The room already has a completion, so the second win grants 0 and the balance stays at 300.
    const RoomWinRecorder::Snapshot again = RoomWinRecorder::Record(1, 0, false, 15, 15);
    EXPECT_EQ(again.CoinsGranted, 0) << "a replay pays nothing";
    EXPECT_EQ(hub->Properties().Coin(), 300);
}

TEST_F(PlayerDataBatchTest, AStoredVersionThatCannotGrowIsDamageAndIsNeverSavedOver) {
    // 2147483647 is the largest 32-bit int, so the next version would overflow; -1 is below any
    // count of saves.
    for (const long long version : {2147483647LL, -1LL}) {
        SCOPED_TRACE(version);
        // Clears the failures and the log of the previous version, so each one is judged by its
        // own start.
        Restart();
        std::filesystem::create_directories(SaveFolder());
        const std::string text = R"({"key":"PropertiesModel","record":{"Version":)" + std::to_string(version) +
                                 R"(,"Coin":12}})";
        const auto path = SaveFolder() / (host::KeyFileName::Stem("PropertiesModel") + ".json");
        std::ofstream(path) << text;
        testing::FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        MakeHub({});
        StartInit();
        // Stops at the first reported failure; the limit of 100 rounds keeps a start that never
        // reports from hanging the test.
        for (int i = 0; i < 100 && failed.empty(); ++i) {
            Flush();
            Run(10);
        }
        EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{"Properties"}}));
        EXPECT_TRUE(Logged("cannot grow"));
        // The part that failed to load must refuse changes too, since an accepted one would lead
        // to a save over the stored text.
        EXPECT_FALSE(hub->Properties().AddCoin(5, "Test"));
        Flush();
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    }
}

}  // namespace
}  // namespace velmo
