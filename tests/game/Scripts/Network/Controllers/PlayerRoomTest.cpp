/*
 * Checks how finished rooms become saved progress and what is derived from it: type and theme
 * statuses, unlocks, best times, energy, time limits and coins. Each fixture test starts on a
 * loaded room part over the small default tables, drives it through CompleteRoom, the claim calls
 * or ShareARoomResult, then reads the result back through getters, raised events, logged errors or
 * the stored RoomModel record. Types open by a count of completed rooms, themes by finishing the
 * one before them, and a claimed reward overrides both computed states. The energy rule is tested
 * alone, as a static function without an engine.
 */
#include "game/Scripts/Network/Controllers/PlayerRoom.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo {
namespace {

class PlayerRoomTest : public testing::ProgressFixture {
protected:
    // Loads the room part before subscribing, so each test starts with a ready part and an empty
    // list. After RestartGame() the hub is a new one, and this subscription does not carry over to
    // it.
    PlayerRoomTest() {
        Load(room());
        room().ActionOnCompleteRoom.Subscribe(
            [this](int roomId, int typeId, int themeId) { completions.emplace_back(roomId, typeId, themeId); });
    }

    // One (room, type, theme) entry per raised completion, in order. A type or theme id of 0 means
    // there is no reward waiting to be claimed for it.
    std::vector<std::tuple<int, int, int>> completions;
};

// 510010 needs 0 completed rooms and is open at once, while 510011 needs 2. A best time of -1
// stands for "no entry".
TEST_F(PlayerRoomTest, ANewPlayerHasNoProgressAndOnlyTheFirstThemeAndTheFreeTypesOpen) {
    EXPECT_EQ(room().TotalCompletedRoom(), 0);
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::Unlocked);
    EXPECT_EQ(room().GetStatusOfRoomType(510011), RoomTypeStatus::Locked);
    EXPECT_TRUE(room().CheckUnlockThisTheme(520010));
    EXPECT_FALSE(room().CheckUnlockThisTheme(520011));
    EXPECT_EQ(room().GetCompletedTime(100000), -1);
    EXPECT_TRUE(room().IsBetterTime(100000, 1));
    // Zero is not accepted as a time, so it is not better even when the room has no entry at all.
    EXPECT_FALSE(room().IsBetterTime(100000, 0));
    // False here although no bonus was taken: the answer can be true only for a room that has an
    // entry.
    EXPECT_FALSE(room().IsNeverGetCompletedBonus(100000));
    EXPECT_EQ(room().GetRoomTypeData(510010), nullptr);
    EXPECT_EQ(room().GetRoomThemeData(520010), nullptr);
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// A type or theme is reported as long as it is complete and unclaimed, so replaying one of its
// rooms reports it again. Claiming one of them does not silence the other.
TEST_F(PlayerRoomTest, FinishingATypeAndAThemeReportsBothOnEveryCompletionUntilTheirRewardsAreClaimed) {
    std::vector<int> typeRewards, themeRewards;
    room().ActionOnGetRoomTypeReward.Subscribe([&](int id) { typeRewards.push_back(id); });
    room().ActionOnGetRoomThemeReward.Subscribe([&](int id) { themeRewards.push_back(id); });

    room().CompleteRoom(100000, 61, false, true);
    room().CompleteRoom(100001, 70, false, true);
    room().CompleteRoom(100000, 50, false, true);
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::Completed);
    EXPECT_EQ(room().GetCanClaimRewardRoomTypeCount(), 1);
    EXPECT_EQ(room().GetCanClaimRewardRoomThemeCount(), 1);

    room().ClaimRoomTypeReward(510010);
    room().CompleteRoom(100001, 0, false, true);
    room().ClaimRoomThemeReward(520010);
    room().CompleteRoom(100001, 0, false, true);

    // Traced in order: after the first room the type still lacks 100001, giving 0 and 0; the
    // second room finishes both; the replay repeats both ids; after the type claim only the theme
    // is left; after the theme claim both are 0.
    EXPECT_EQ(completions, (std::vector<std::tuple<int, int, int>>{{100000, 0, 0},
                                                                   {100001, 510010, 520010},
                                                                   {100000, 510010, 520010},
                                                                   {100001, 0, 520010},
                                                                   {100001, 0, 0}}));
    EXPECT_EQ(typeRewards, std::vector<int>{510010});
    EXPECT_EQ(themeRewards, std::vector<int>{520010});
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::GotReward);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::GotReward);
    // Five completions touched two different rooms, and the total counts rooms, not plays.
    EXPECT_EQ(room().TotalCompletedRoom(), 2);
    EXPECT_EQ(room().GetCompletedTime(100000), 50);
}

// The second argument is the time in seconds, with 0 for none. Over the run 45, 0, 50, 30 the best
// time goes 45, 45, 45, 30, and the completion count still rises to 4. The third argument records
// the bonus as taken, as the 30 second run shows.
TEST_F(PlayerRoomTest, ACompletionWithoutATimeNeverReplacesARealBestTime) {
    room().CompleteRoom(100000, 45, false, true);
    room().CompleteRoom(100000, 0, false, true);  // as a granted room is completed
    EXPECT_EQ(room().GetCompletedTime(100000), 45);
    room().CompleteRoom(100000, 50, false, true);
    EXPECT_EQ(room().GetCompletedTime(100000), 45);
    room().CompleteRoom(100000, 30, true, true);
    EXPECT_EQ(room().GetCompletedTime(100000), 30);
    EXPECT_FALSE(room().IsNeverGetCompletedBonus(100000));

    // Without a best time yet, whatever comes is stored.
    room().CompleteRoom(100001, 0, false, true);
    EXPECT_EQ(room().GetCompletedTime(100001), 0);
    // A stored 0 still counts as having no best time, so 99 beats it and the 80 that follows
    // replaces it.
    EXPECT_TRUE(room().IsBetterTime(100001, 99));
    room().CompleteRoom(100001, 80, false, true);
    EXPECT_EQ(room().GetCompletedTime(100001), 80);
    EXPECT_TRUE(room().IsNeverGetCompletedBonus(100001));

    const auto stored = Stored("RoomModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("AllRoomDatas").at("100000").at("BestCompletedTimeSec"), 30);
    EXPECT_EQ(stored->at("AllRoomDatas").at("100000").at("CompletedCount"), 4);
}

// The completion is kept under its id even though the table has no such room. With no row there is
// no type or theme to report, so no event is raised and an error is logged instead.
TEST_F(PlayerRoomTest, ARoomWithoutARowIsRecordedButRaisesNothingAndIsNotPlayable) {
    room().CompleteRoom(999, 10, false, true);
    EXPECT_TRUE(room().IsCompletedRoom(999));
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(room().IsRoomUnlocked(999));
    EXPECT_TRUE(Logged("Room record not exist 999"));
}

// 510011 needs two completed rooms and has none, yet the claim is accepted and its status is read
// before the lock. Room 100002 belongs to that type and opens with it.
TEST_F(PlayerRoomTest, AClaimedRewardWinsOverALock) {
    room().ClaimRoomTypeReward(510011);
    EXPECT_EQ(room().GetStatusOfRoomType(510011), RoomTypeStatus::GotReward);
    EXPECT_TRUE(room().IsRoomUnlocked(100002));
}

TEST_F(PlayerRoomTest, StatusesTakeTheFirstRuleThatMatches) {
    // A type without rooms is open but never completed; one without a row is never locked.
    EXPECT_EQ(room().GetStatusOfRoomType(510012), RoomTypeStatus::Unlocked);
    EXPECT_EQ(room().GetStatusOfRoomType(777), RoomTypeStatus::Unlocked);
    EXPECT_FALSE(room().IsCompleteRoomType(510012));
    EXPECT_EQ(room().GetTotalRoomInType(510012), 0);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520012), RoomThemeStatus::InProcess);
    // A theme with no rooms gives 0 instead of dividing by its room count of zero.
    EXPECT_EQ(room().GetRoomThemeProcessRatio(520012), 0.0f);

    // The lock counts completed rooms of any type.
    EXPECT_FALSE(room().IsRoomUnlocked(100002));
    // Both rooms are of type 510010, yet together they meet the requirement of 2 that 510011 sets.
    room().CompleteRoom(100000, 10, false, true);
    room().CompleteRoom(100001, 10, false, true);
    EXPECT_TRUE(room().IsRoomUnlocked(100002));
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::Completed);
    room().CompleteRoom(100002, 10, false, true);
    EXPECT_EQ(room().GetCompletedRoomInTheme(520011), 1);
    EXPECT_EQ(room().GetTotalRoomInTheme(520011), 2);
    // 520011 holds 100002 and 100003, and one of them is done: 1 / 2 = 0.5.
    EXPECT_EQ(room().GetRoomThemeProcessRatio(520011), 0.5f);
    EXPECT_EQ(room().GetCompletedRoomInType(510011), 1);
    EXPECT_EQ(room().GetTotalRoomTypeCount(), 3);
}

// Each theme opens once the one before it in the table is finished, so the row order in the
// fixture matters. The index getters return the first position that is open and neither completed
// nor claimed.
TEST_F(PlayerRoomTest, ThemesOpenInTableOrderAndTheLowestIndexesSkipWhatIsDone) {
    EXPECT_EQ(room().GetLowestUnlockedRoomThemeIndex(), 0);
    EXPECT_EQ(room().GetLowestUnlockedRoomTypeIndex(), 0);
    room().CompleteRoom(100000, 10, false, true);
    room().CompleteRoom(100001, 10, false, true);
    EXPECT_TRUE(room().CheckUnlockThisTheme(520011));
    EXPECT_FALSE(room().CheckUnlockThisTheme(520012));
    // An id missing from the table has no predecessor to check and stays closed.
    EXPECT_FALSE(room().CheckUnlockThisTheme(529999));
    EXPECT_EQ(room().GetLowestUnlockedRoomThemeIndex(), 1);

    // Emptied so that the exact comparison below sees nothing but what the next call logs, which
    // is the index it found.
    log->Clear();
    // 510010 is Completed, 510011 Unlocked now.
    EXPECT_EQ(room().GetLowestUnlockedRoomTypeIndex(), 1);
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"1"});
    room().CompleteRoom(100002, 10, false, true);
    room().CompleteRoom(100003, 10, false, true);
    room().ClaimRoomTypeReward(510010);
    // 510010 is claimed and 510011 completed, so both are passed over. 510012 at index 2 has no
    // rooms, can never complete, and is what remains.
    EXPECT_EQ(room().GetLowestUnlockedRoomTypeIndex(), 2);
    room().ClaimRoomThemeReward(520010);
    EXPECT_EQ(room().GetLowestUnlockedRoomThemeIndex(), 2);
}

// With any other remote value tried here the remote value is the cost: row 8 with remote 5 costs
// 5, but with remote 6 it costs 8. A row energy of zero or less falls back to the remote value.
TEST(PlayerRoomEnergyRule, ARowsOwnEnergyCountsOnlyWhenTheRemoteValueIsSix) {
    host::ScopedLogCapture log;
    struct Case {
        int rowEnergy, remote, cost;
    };
    for (const Case& c : {Case{8, 5, 5}, Case{8, 6, 8}, Case{4, 6, 4}, Case{0, 6, 6}, Case{-2, 6, 6}, Case{0, 5, 5}})
        EXPECT_EQ(PlayerRoom::EnergyCost(7, c.rowEnergy, c.remote), c.cost) << c.rowEnergy << " " << c.remote;
    // The three cases with a row energy of 0 or -2 each log an error, including the one where the
    // remote value is 5 and the row would not have been used anyway.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 3u);
    EXPECT_EQ(log->Texts(host::LogType::Error).front(), "Room record not exist 7");
}

TEST_F(PlayerRoomTest, EnergyAndTimeLimitComeFromTheRoomRow) {
    // Replaces the default rooms. The last two numbers of each row are energy and time limit: 8
    // and 120 for the first, 5 and 0 for the second.
    testing::FillRooms({{100000, 510010, 520010, 8, 120}, {100001, 510010, 520010, 5, 0}});
    EXPECT_EQ(room().GetEnergyCost(100000), 5);  // the built-in remote value is 5
    EXPECT_TRUE(Logged("GetEnergyCost 100000 5"));
    EXPECT_EQ(room().GetEnergyCost(555), 5);
    EXPECT_TRUE(Logged("Room record not exist 555"));

    EXPECT_EQ(room().GetTimeOutInSec(100000), 120);
    // A limit of 0 in the row is logged and replaced by 300 seconds, the same value that a room
    // without a row gets.
    EXPECT_EQ(room().GetTimeOutInSec(100001), 300);
    EXPECT_TRUE(Logged("Error room record 0 !!!"));
    EXPECT_EQ(room().GetTimeOutInSec(555), 300);
}

// The reward is the maximum less the seconds times the loss rate, cut to a whole number and kept
// between the row's minimum and INT_MAX.
TEST_F(PlayerRoomTest, TheCoinRewardFallsEachSecondDownToTheMinimum) {
    testing::FillRooms({{1, 510010, 520010, 5, 120, 100, 500, "2.5"},
               {2, 510010, 520010, 5, 120, 100, 500, "-2.5"},
               {3, 510010, 520010, 5, 120, 100, 500, "-1e30"},
               {4, 510010, 520010, 0, 120, 100, 500, "2.5"}});
    struct Case {
        int seconds, roomId, coins;
    };
    // For room 1, 61 s gives 500 - 61 * 2.5 = 347.5, cut to 347, and 200 s gives 0, raised to the
    // minimum of 100. A negative rate adds coins beyond the maximum: 500 + 100 * 2.5 = 750. The
    // huge rate of room 3 must saturate at INT_MAX instead of overflowing. Room 4 has energy 0 and
    // is treated like a missing row, which pays 0 without applying the minimum.
    for (const Case& c : {Case{61, 1, 347}, Case{200, 1, 100}, Case{0, 1, 500}, Case{100000, 1, 100},
                          Case{100, 2, 750}, Case{1000000, 3, INT_MAX}, Case{10, 4, 0}, Case{10, 555, 0}})
        EXPECT_EQ(room().GetCompletedRoomCoinReward(c.seconds, c.roomId), c.coins) << c.seconds << " s, room " << c.roomId;
    EXPECT_TRUE(Logged("Room record not exist 4"));
    EXPECT_TRUE(Logged("Room record not exist 555"));
}

// The first share creates the room's entry with a completion count of 0. Having an entry is
// therefore not the same as being completed, which the last check guards.
TEST_F(PlayerRoomTest, OnlyTheFirstShareOfARoomPaysButEveryShareCounts) {
    EXPECT_TRUE(room().CanGetRewardFromShare(100000));
    EXPECT_EQ(room().GetShareCoinReward(100000), 100);
    EXPECT_EQ(room().ShareARoomResult(100000), 100);
    EXPECT_EQ(room().ShareARoomResult(100000), 0);
    EXPECT_EQ(room().GetShareCoinReward(100000), 0);
    const auto stored = Stored("RoomModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("AllRoomDatas").at("100000").at("SharedCount"), 2);
    EXPECT_EQ(stored->at("AllRoomDatas").at("100000").at("CompletedCount"), 0);
    EXPECT_FALSE(room().IsCompletedRoom(100000));
}

// Both update calls change an existing entry and never create one, so before the first completion
// they neither alter a value nor save a record.
TEST_F(PlayerRoomTest, UpdatesOfAnEntryLeaveRoomsNeverPlayedAlone) {
    room().UpdateCompletedBonus(100000);
    room().UpdateCompletedRoomTime(100000, 20);
    EXPECT_EQ(room().GetCompletedTime(100000), -1);
    EXPECT_FALSE(Stored("RoomModel"));

    room().CompleteRoom(100000, 45, false, true);
    room().UpdateCompletedRoomTime(100000, 60);  // no comparison here: the caller asks IsBetterTime first
    room().UpdateCompletedBonus(100000);
    EXPECT_EQ(room().GetCompletedTime(100000), 60);
    EXPECT_FALSE(room().IsNeverGetCompletedBonus(100000));
    EXPECT_EQ(Stored("RoomModel")->at("AllRoomDatas").at("100000").at("IsGetBonusCompleted"), 1);
}

// The list where an object is expected makes the room record fail to load. From then on changes
// and even an explicit SaveRoom() must leave the file text as it was, so the player's data is not
// replaced by an empty record.
TEST_F(PlayerRoomTest, AnUnreadableRecordIsNeitherReadNorWrittenOver) {
    PutRecordFile("RoomModel", R"({"AllRoomDatas":[1,2]})");
    PutRecordFile("RoomThemeModel", R"({"AllRoomThemeDatas":{"520010":{"Id":520010,"GotReward":true}}})");
    // The constructor already loaded the part, so a new game is needed for the files just written
    // to be read.
    RestartGame();
    Load(room());
    const std::string before = RecordFileText("RoomModel");
    EXPECT_TRUE(room().IsLoadFailed());
    EXPECT_TRUE(Logged("Error load room: "));

    room().CompleteRoom(100000, 10, false, true);
    room().UpdateCompletedRoomTime(100000, 5);
    EXPECT_EQ(room().ShareARoomResult(100000), 0);
    AwaitDone(room().SaveRoom());
    Settle();
    EXPECT_EQ(RecordFileText("RoomModel"), before);
    EXPECT_EQ(room().TotalCompletedRoom(), 0);
    EXPECT_EQ(room().GetCompletedTime(100000), -1);
    // The other two records loaded and work.
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::GotReward);
    room().ClaimRoomTypeReward(510010);
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::GotReward);
}

// Reload(true) drops the room, type and theme records together. Reload(false) reads the store
// again, so the completion saved in between survives with its time of 12.
TEST_F(PlayerRoomTest, AReloadAfterDeletingStartsOverAndReportsTheChange) {
    room().CompleteRoom(100000, 10, false, true);
    room().ClaimRoomTypeReward(510010);
    room().ClaimRoomThemeReward(520010);
    EXPECT_TRUE(Await(room().Reload(true)));
    EXPECT_EQ(room().TotalCompletedRoom(), 0);
    EXPECT_EQ(room().GetRoomTypeData(510010), nullptr);
    EXPECT_EQ(room().GetRoomThemeData(520010), nullptr);

    room().CompleteRoom(100001, 12, false, true);
    Await(room().Reload(false));
    EXPECT_EQ(room().GetCompletedTime(100001), 12);
}

}  // namespace
}  // namespace velmo
