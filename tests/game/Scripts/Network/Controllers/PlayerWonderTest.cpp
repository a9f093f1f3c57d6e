/*
 * Checks the progress kept for each wonder room: its saved room text, times, hints, ad turns and
 * completion. The part holds a list with one record per table row after a load, blank ones having
 * Id 0, and each played wonder is stored under its own WonderRoomModel entry with the id as
 * suffix. SaveWonder creates or updates a record, and the other calls act on one that exists.
 * Callers receive copies, so changes reach the record through the part's methods alone.
 */
#include "game/Scripts/Network/Controllers/PlayerWonder.h"

#include <gtest/gtest.h>

#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo {
namespace {

class PlayerWonderTest : public testing::ProgressFixture {
protected:
    PlayerWonderTest() { Load(wonder()); }
};

// The blank records carry Id 0, so a lookup by 300000 finds none of them. Marking an ad as watched
// must not create a record either.
TEST_F(PlayerWonderTest, ANewPlayerHasOneBlankRecordPerWonderThatMatchesNothing) {
    ASSERT_EQ(wonder().ListWonderRoomModel().size(), 2u);
    for (const WonderRoomModel& record : wonder().ListWonderRoomModel()) EXPECT_EQ(record.Id, 0);
    EXPECT_FALSE(wonder().GetWonderClone(300000));
    EXPECT_EQ(wonder().GetHintWonder(300000), 0);
    EXPECT_EQ(wonder().GetCountAdsTurnWonder(300000), 0);
    wonder().SaveWatchedAdsWonder(300000);
    EXPECT_FALSE(wonder().GetWonderClone(300000));
    EXPECT_FALSE(Stored("WonderRoomModel300000"));
}

TEST_F(PlayerWonderTest, SavingTwiceKeepsOneRecordWithTheLaterValues) {
    wonder().SaveWonder(300000, 0, "{\"a\":1}", 20, 50, 1);
    const WonderRoomCloneModel copy = wonder().SaveWonder(300000, 0, "{\"a\":2}", 25, 70, 2);
    EXPECT_EQ(copy.RoomJson, "{\"a\":2}");
    // The two blank records stay and the first save adds a third. The second save updates that one
    // instead of adding a fourth.
    EXPECT_EQ(wonder().ListWonderRoomModel().size(), 3u);
    EXPECT_EQ(wonder().GetHintWonder(300000), 2);

    const auto stored = Stored("WonderRoomModel300000");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Id"), 300000);
    EXPECT_EQ(stored->at("RoomJson"), "{\"a\":2}");
    EXPECT_EQ(stored->at("CurrentTurnTime"), 25);
    EXPECT_EQ(stored->at("TotalTime"), 70);
}

// Completing empties the room text and sets the time to 95, while hints and turn times stay at 3,
// 30 and 90.
TEST_F(PlayerWonderTest, CompletingClearsTheRoomTextAndKeepsTheRestOfTheProgress) {
    wonder().SaveWonder(300001, 0, "{\"room\":true}", 30, 90, 3);
    const WonderRoomCloneModel done = wonder().CompleteWonder(300001, 95);
    EXPECT_TRUE(done.IsComplete);
    EXPECT_EQ(done.RoomJson, "");
    EXPECT_EQ(done.TimeSecond, 95);
    EXPECT_EQ(done.countHint, 3);
    EXPECT_EQ(done.CurrentTurnTime, 30);
    EXPECT_EQ(done.TotalTime, 90);

    wonder().SaveWatchedAdsWonder(300001);
    // Saving again brings room text back but must not undo the completed and watched marks set
    // earlier.
    wonder().SaveWonder(300001, 0, "{\"again\":1}", 1, 2, 3);
    const auto copy = wonder().GetWonderClone(300001);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsComplete);
    EXPECT_TRUE(copy->IsWatchedAds);
    EXPECT_EQ(copy->RoomJson, "{\"again\":1}");
}

// Despite its name, GetCountAdsTurnWonder() adds one on each call for an existing record and
// returns the new count. To look without counting, read countAdsTurn from GetWonderClone(), as
// done here.
TEST_F(PlayerWonderTest, AdTurnClaimsCountInMemoryUntilTheNextSave) {
    wonder().SaveWonder(300000, 0, "{}", 0, 0, 0);
    EXPECT_EQ(wonder().GetCountAdsTurnWonder(300000), 1);
    EXPECT_EQ(wonder().GetCountAdsTurnWonder(300000), 2);
    EXPECT_EQ(wonder().GetCountAdsTurnWonder(300000), 3);
    EXPECT_EQ(wonder().GetWonderClone(300000)->countAdsTurn, 3);
    Settle();
    RestartGame();
    Load(wonder());
    // The three claims came after the last save, so the restart falls back to the stored 0.
    EXPECT_EQ(wonder().GetWonderClone(300000)->countAdsTurn, 0);

    wonder().GetCountAdsTurnWonder(300000);
    // This save writes the whole record and takes the one claim made since the restart along.
    wonder().SaveWonder(300000, 0, "{}", 0, 0, 0);
    EXPECT_EQ(Stored("WonderRoomModel300000")->at("CountAdsTurn"), 1);
}

TEST_F(PlayerWonderTest, ACopySharesNothingWithTheRecord) {
    WonderRoomCloneModel copy = wonder().SaveWonder(300000, 0, "{\"x\":1}", 5, 6, 7);
    copy.RoomJson = "changed";
    copy.countHint = 99;
    const auto again = wonder().GetWonderClone(300000);
    EXPECT_EQ(again->RoomJson, "{\"x\":1}");
    EXPECT_EQ(again->countHint, 7);
}

// After the removal, a new save has to start from a clean record: the ad turn claimed before must
// not come back.
TEST_F(PlayerWonderTest, RemovingAWonderForgetsItsRecordAndDeletesItsEntry) {
    wonder().SaveWonder(300000, 0, "{}", 4, 8, 2);
    wonder().GetCountAdsTurnWonder(300000);
    Settle();
    wonder().RemoveWonder(300000);
    EXPECT_FALSE(wonder().GetWonderClone(300000));
    Settle();
    EXPECT_FALSE(Stored("WonderRoomModel300000"));
    wonder().RemoveWonder(300000);  // nothing left to remove

    const WonderRoomCloneModel fresh = wonder().SaveWonder(300000, 0, "{\"new\":1}", 1, 1, 0);
    EXPECT_EQ(fresh.countAdsTurn, 0);
    EXPECT_FALSE(fresh.IsComplete);
    EXPECT_EQ(fresh.RoomJson, "{\"new\":1}");
}

// Before the reload the list has two blank records and the saved one. Loading must rebuild it to
// one record per table row, because an old record left in front would be found first and hide the
// loaded values.
TEST_F(PlayerWonderTest, AReloadReplacesTheRecordsHeldInsteadOfShadowingThem) {
    wonder().SaveWonder(300000, 0, "{}", 4, 8, 2);
    wonder().GetCountAdsTurnWonder(300000);  // in memory only
    EXPECT_TRUE(Await(wonder().Reload(false)));
    EXPECT_EQ(wonder().ListWonderRoomModel().size(), 2u);
    // The unsaved ad turn is lost, while the 2 hints were part of the save and return.
    EXPECT_EQ(wonder().GetWonderClone(300000)->countAdsTurn, 0);
    EXPECT_EQ(wonder().GetHintWonder(300000), 2);

    EXPECT_TRUE(Await(wonder().Reload(true)));
    EXPECT_FALSE(wonder().GetWonderClone(300000));
    EXPECT_EQ(wonder().ListWonderRoomModel().size(), 2u);
}

TEST_F(PlayerWonderTest, AnUnreadableWonderGetsNoRecordAndItsEntryIsKept) {
    // Text where a numeric id is expected makes this entry fail. Its wonder gets no record,
    // leaving one of two, and a later save for it must not touch the file.
    PutRecordFile("WonderRoomModel300001", R"({"Id":"x"})");
    RestartGame();
    Load(wonder());
    const std::string before = RecordFileText("WonderRoomModel300001");
    EXPECT_TRUE(wonder().IsLoadFailed());
    EXPECT_EQ(wonder().ListWonderRoomModel().size(), 1u);
    wonder().SaveWonder(300001, 0, "{}", 1, 1, 1);
    Settle();
    EXPECT_EQ(RecordFileText("WonderRoomModel300001"), before);
}

}  // namespace
}  // namespace velmo
