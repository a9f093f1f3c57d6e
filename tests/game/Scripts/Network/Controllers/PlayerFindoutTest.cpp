/*
 * Checks the find-out mode's level progress over a table of five rows, ids 120000 to 120004, and
 * its stored record "Findout". Levels count from 1 and lead to rows in table order; completing one
 * moves on and saves, until the last level, which stays and draws any row. Further tests cover
 * stored levels outside the table, the unlock that follows a full challenge day, and records that
 * cannot be read.
 */
#include "game/Scripts/Network/Controllers/PlayerFindout.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo {
namespace {

class PlayerFindoutTest : public testing::ProgressFixture {
protected:
    // Every test starts with the part already loaded. A test that needs another record writes it,
    // restarts the game and loads again.
    PlayerFindoutTest() { Load(findout()); }
};

TEST_F(PlayerFindoutTest, LevelsWalkTheTableInOrderThenTheLastLevelPicksAnyRow) {
    std::vector<int> played;
    for (int win = 0; win < 4; ++win) {
        played.push_back(findout().GetCurrentFindoutIndex());
        findout().CompleteFindout();
    }
    EXPECT_EQ(played, (std::vector<int>{120000, 120001, 120002, 120003}));
    EXPECT_EQ(findout().GetCurrentLevel(), 5);

    std::set<int> picked;
    // Rows are drawn at random on the last level. If the draw is even, 100 draws miss a given row
    // with a chance of about 2 in ten billion, so seeing all five is dependable.
    for (int i = 0; i < 100; ++i) picked.insert(findout().GetCurrentFindoutIndex());
    EXPECT_EQ(picked, (std::set<int>{120000, 120001, 120002, 120003, 120004}));

    findout().CompleteFindout();
    EXPECT_EQ(findout().GetCurrentLevel(), 5);
    EXPECT_EQ(Stored("Findout")->at("Level"), 5);
    EXPECT_EQ(findout().GetFindoutIndex(2), 120001);
}

// Only 1 to 5 are accepted, and a refused value leaves the level alone. The accepted level lives
// in memory only, so the restart brings back level 1.
TEST_F(PlayerFindoutTest, SetLevelTakesOnlyLevelsOfTheTableAndDoesNotSave) {
    EXPECT_FALSE(findout().SetLevel(6));
    EXPECT_FALSE(findout().SetLevel(0));
    EXPECT_FALSE(findout().SetLevel(-3));
    EXPECT_EQ(findout().GetCurrentLevel(), 1);
    EXPECT_TRUE(findout().SetLevel(3));
    EXPECT_EQ(findout().GetCurrentLevel(), 3);
    EXPECT_EQ(findout().GetCurrentFindoutIndex(), 120002);
    EXPECT_FALSE(Stored("Findout"));

    RestartGame();
    Load(findout());
    EXPECT_EQ(findout().GetCurrentLevel(), 1);
}

// The stored 9 is limited to 5 when read, not rewritten. Completing the last level saves nothing,
// so the 9 survives in the record.
TEST_F(PlayerFindoutTest, ALevelStoredBeyondAShorterTableReadsAsItsLastLevel) {
    PutRecordFile("Findout", R"({"Level":9,"Lock":true})");
    RestartGame();
    Load(findout());
    EXPECT_EQ(findout().GetCurrentLevel(), 5);
    const int id = findout().GetCurrentFindoutIndex();
    EXPECT_TRUE(id >= 120000 && id <= 120004);
    findout().CompleteFindout();
    EXPECT_EQ(Stored("Findout")->at("Level"), 9);  // nothing to advance, nothing saved
}

TEST_F(PlayerFindoutTest, AnEmptyTableAnswersNoRoom) {
    // The table is emptied after the load, so the level answers must cope with a table that has no
    // row at all; 0 stands for no room.
    testing::FillFindouts({});
    EXPECT_EQ(findout().GetCurrentLevel(), 1);
    EXPECT_EQ(findout().GetCurrentFindoutIndex(), 0);
    findout().CompleteFindout();
    EXPECT_EQ(findout().GetCurrentLevel(), 1);
}

TEST_F(PlayerFindoutTest, TheModeIsNeverLockedAndUnlockingIsSaved) {
    EXPECT_FALSE(findout().IsLockedFindout());
    EXPECT_FALSE(findout().IniNotiFindoutByRoomTheme());
    findout().UnlockFindout();
    EXPECT_EQ(Stored("Findout")->at("Lock"), false);
}

TEST_F(PlayerFindoutTest, TheEnergyCostReadsTheFindoutRow) {
    EXPECT_EQ(findout().GetEnergyCost(120001), 5);  // the built-in remote value is 5, not 6
    EXPECT_TRUE(Logged("GetEnergyCost 120001 5"));
    // An id without a row still gets a cost, the same 5, and the log names the id.
    EXPECT_EQ(findout().GetEnergyCost(1), 5);
    EXPECT_TRUE(Logged("Room record not exist 1"));
}

TEST_F(PlayerFindoutTest, TheFirstFullChallengeDayUnlocksTheMode) {
    Load(challenge());
    const auto rooms = challenge().GetCurrentListRoomChallenge();
    challenge().HandleCompletedRoom(rooms[0].ID);
    EXPECT_FALSE(findout().IniNotiFindoutByChallenge());
    // Goes through the whole day, including the room completed above; completing it twice does no
    // harm.
    for (const auto& room : rooms) challenge().HandleCompletedRoom(room.ID);
    EXPECT_TRUE(findout().IniNotiFindoutByChallenge());
    EXPECT_EQ(Stored("Findout")->at("Lock"), false);

    // The notice is tied to the first find-out level, so moving on to level 2 ends it although the
    // challenge day is still full.
    findout().CompleteFindout();
    EXPECT_FALSE(findout().IniNotiFindoutByChallenge());  // find-out level 2
}

TEST_F(PlayerFindoutTest, AnUnreadableRecordReadsLevelOneAndIsNotWrittenOver) {
    PutRecordFile("Findout", R"({"Level":[3]})");
    RestartGame();
    Load(findout());
    const std::string before = RecordFileText("Findout");
    EXPECT_TRUE(findout().IsLoadFailed());
    EXPECT_TRUE(Logged("Error load room: "));
    EXPECT_EQ(findout().GetCurrentLevel(), 1);
    findout().CompleteFindout();
    findout().UnlockFindout();
    EXPECT_FALSE(findout().SetLevel(2));
    // Lets any queued write reach the file first, otherwise the comparison could pass too early.
    Settle();
    EXPECT_EQ(RecordFileText("Findout"), before);
}

}  // namespace
}  // namespace velmo
