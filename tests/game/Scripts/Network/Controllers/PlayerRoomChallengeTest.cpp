/*
 * Checks how the daily room challenge draws its list, raises its level, records progress and
 * stores it all. The draw is lazy: GetCurrentListRoomChallenge() notices that the day has changed,
 * settles the level from the old list, then draws and saves the new one. After AdvanceDays() a
 * test must therefore ask for the list before it looks at the level. Rooms are drawn at random
 * within a difficulty, so tests take IDs from the returned list. Level rows and the room pool can
 * be replaced, but only before the draw that should use them.
 */
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Scripts/Notice/NoticeManager.h"
#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo {
namespace {

using Room = RoomChallengeModel::RoomChallengeData;

// Keeps the draw order, which the comparisons of stored and held lists depend on.
std::vector<int> Ids(const std::vector<Room>& rooms) {
    std::vector<int> ids;
    for (const Room& room : rooms) ids.push_back(room.ID);
    return ids;
}

class PlayerRoomChallengeTest : public testing::ProgressFixture {
protected:
    // Each test begins with a loaded part, but with no list drawn and the level still 0.
    PlayerRoomChallengeTest() { Load(challenge()); }

    void CompleteAll() {
        // Asking for the list makes any draw that is due, so this also works as the first step of
        // a test.
        for (const Room& room : challenge().GetCurrentListRoomChallenge()) challenge().HandleCompletedRoom(room.ID);
    }
    // Difficulties follow from the level row alone, so they can be compared exactly where IDs
    // cannot.
    std::vector<std::string> Difficulties(const std::vector<Room>& rooms) {
        std::vector<std::string> names;
        for (const Room& room : rooms) names.push_back(room.Difficult);
        return names;
    }
};

// Loading leaves level 0 and no entry; the first ask moves to level 1, draws and saves at once.
// Rooms come out by difficulty, and a room is not drawn twice for the same day.
TEST_F(PlayerRoomChallengeTest, InitDrawsNothingAndTheFirstAskDrawsLevelOneEasyFirst) {
    EXPECT_EQ(challenge().GetCurrentLevel(), 0);
    EXPECT_FALSE(Stored("RoomChallenge"));

    const auto rooms = challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(Difficulties(rooms), (std::vector<std::string>{"Easy", "Easy", "Medium"}));
    EXPECT_NE(rooms[0].ID, rooms[1].ID);
    EXPECT_TRUE(rooms[2].ID == 111000 || rooms[2].ID == 111001);
    for (const Room& room : rooms) {
        EXPECT_FALSE(room.IsCompleted || room.IsShared || room.IsGetBonusCompleted);
        EXPECT_EQ(room.TimeCompleted, 0);
    }

    const auto stored = Stored("RoomChallenge");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("CurrentDay"), Today());
    EXPECT_EQ(stored->at("Level"), 1);
    std::vector<int> storedOrder;
    // The stored object must keep the draw order. Sorting its keys could swap the two Easy rooms,
    // and the list would change its order after a restart.
    for (const auto& [key, value] : stored->at("DictRoomChallenge").items()) storedOrder.push_back(std::stoi(key));
    EXPECT_EQ(storedOrder, Ids(rooms));
}

TEST_F(PlayerRoomChallengeTest, TodaysRoomsStayAsDrawnUntilTheDayChanges) {
    const auto first = challenge().GetCurrentListRoomChallenge();
    // Takes off the part of the day already past and adds a day less one second, which lands on
    // the last second of the same UTC day.
    clock->SetUtcNowMs(clock->UtcNowMs() + (kDay - 1) * 1000 - clock->UtcNowMs() % (kDay * 1000));
    ExpectSameRooms(challenge().GetCurrentListRoomChallenge(), first);
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);
}

// The old list decides the level at the day change: up by one if each of its rooms is completed,
// otherwise unchanged.
TEST_F(PlayerRoomChallengeTest, TheLevelRisesOnceADayAndOnlyAfterAFullyCompletedDay) {
    CompleteAll();
    AdvanceDays(1);
    EXPECT_EQ(challenge().GetCurrentListRoomChallenge().size(), 5u);  // the row of level 2
    EXPECT_EQ(challenge().GetCurrentLevel(), 2);

    // One room left undone keeps the level.
    const auto rooms = challenge().GetCurrentListRoomChallenge();
    // Starts at 1 to leave the first room undone.
    for (std::size_t i = 1; i < rooms.size(); ++i) challenge().HandleCompletedRoom(rooms[i].ID);
    AdvanceDays(1);
    challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(challenge().GetCurrentLevel(), 2);

    // Several days away make one day change.
    CompleteAll();
    // Nine days away still raise the level by one only, from 2 to 3, while CurrentDay jumps
    // straight to today.
    AdvanceDays(9);
    challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(challenge().GetCurrentLevel(), 3);
    EXPECT_EQ(Stored("RoomChallenge")->at("CurrentDay"), Today());

    // A clock set back leaves the list in place.
    const auto held = Ids(challenge().GetCurrentListRoomChallenge());
    // The day is now smaller than the stored one. Only a later day makes a change, so turning the
    // clock back cannot earn a new draw.
    AdvanceDays(-3);
    EXPECT_EQ(Ids(challenge().GetCurrentListRoomChallenge()), held);
}

TEST_F(PlayerRoomChallengeTest, LevelsAboveTheLastRowPlayItAndAMissingRowDrawsNothing) {
    // CurrentDay 1 lies far in the past, so the first ask is a day change. The empty list has
    // nothing undone and counts as completed, which takes level 9 to 10. Level 10 plays the last
    // row, but the level itself is not cut down to that row's number.
    PutRecordFile("RoomChallenge", R"({"Level":9,"CurrentDay":1,"ListIndexRoomReceived":[2],"DictRoomChallenge":{}})");
    RestartGame();
    Load(challenge());
    EXPECT_EQ(Difficulties(challenge().GetCurrentListRoomChallenge()),
              (std::vector<std::string>{"Easy", "Medium", "Hard"}));
    EXPECT_EQ(challenge().GetCurrentLevel(), 10);
    EXPECT_TRUE(challenge().GetListIndexRoomReceived().empty());

    Settle();  // the draw's save must land before the entry is written by hand
    // The same step takes level 2 to 3, for which there is no row. A gap below the last row is not
    // filled from another row: the list stays empty and the log tells why, yet the level has
    // risen.
    PutRecordFile("RoomChallenge", R"({"Level":2,"CurrentDay":1,"DictRoomChallenge":{}})");
    RestartGame();
    Load(challenge());
    EXPECT_TRUE(challenge().GetCurrentListRoomChallenge().empty());
    EXPECT_EQ(challenge().GetCurrentLevel(), 3);
    EXPECT_TRUE(Logged("No challenge level row 3"));
}

// A limited room uses two counts, a and b. LimitDeco puts a on the decorations and b on the
// shadows; LimitShadow swaps them. Here b comes out as 3 each time and a varies from 2 to 4.
TEST_F(PlayerRoomChallengeTest, LimitedRoomsShareTheDaysTwoCountsAndNormalRoomsHaveNone) {
    std::set<std::string> modesSeen;
    std::set<int> aSeen;
    // Modes and counts are random, so many days are needed to see each value. No room is
    // completed, so the level stays at 1 and each day draws from the same row.
    for (int day = 0; day < 30; ++day) {
        AdvanceDays(1);
        std::set<int> dayA;
        for (const Room& room : challenge().GetCurrentListRoomChallenge()) {
            modesSeen.insert(room.LimitMode);
            if (room.Mode == "Normal") {
                EXPECT_EQ(room.LimitMode, "Normal");
                EXPECT_EQ(room.AmountDeco, 0);
                EXPECT_EQ(room.AmountShadow, 0);
                continue;
            }
            EXPECT_EQ(room.Mode, "Limit");
            if (room.LimitMode == "LimitDeco") {
                EXPECT_EQ(room.AmountShadow, 3);
                dayA.insert(room.AmountDeco);
            } else {
                EXPECT_EQ(room.LimitMode, "LimitShadow");
                EXPECT_EQ(room.AmountDeco, 3);
                dayA.insert(room.AmountShadow);
            }
        }
        // A day may have no limited room at all, so the set may be empty; two different values
        // would mean that a was drawn per room instead of per day.
        EXPECT_LE(dayA.size(), 1u) << "one value a per day";
        aSeen.insert(dayA.begin(), dayA.end());
    }
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);
    EXPECT_EQ(modesSeen, (std::set<std::string>{"Normal", "LimitDeco", "LimitShadow"}));
    EXPECT_EQ(aSeen, (std::set<int>{2, 3, 4}));
}

TEST_F(PlayerRoomChallengeTest, ARangeIsTwoIntegersWithBothEndsDrawn) {
    std::set<int> seen;
    // With 200 draws it is practically certain that 2, 3 and 4 each turn up, so a range that left
    // out an end would show.
    for (int i = 0; i < 200; ++i) seen.insert(PlayerRoomChallenge::GetListReward("2_4"));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(PlayerRoomChallenge::GetListReward("3_3"), 3);
    // The minus signs belong to the numbers; only the underscore separates the two ends.
    EXPECT_EQ(PlayerRoomChallenge::GetListReward("-2_-2"), -2);
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());

    // Empty, one number, no numbers, ends reversed, three parts, both ends missing, and the
    // largest int as upper end. Each gives 0 and a log line instead of an exception.
    for (const char* bad : {"", "5", "a_b", "4_2", "1_2_3", "_", "2147483647_2147483647"}) {
        log->Clear();
        EXPECT_EQ(PlayerRoomChallenge::GetListReward(bad), 0) << bad;
        EXPECT_TRUE(Logged("Bad challenge range")) << bad;
    }
}

// A bad range yields 0, and a limit of 0 is what Normal rooms carry. Both ranges are bad here, so
// neither count can be set.
TEST_F(PlayerRoomChallengeTest, ABadRangeMakesTheLimitedRoomsPlayNormally) {
    testing::FillChallengeLevels({{1, 3, 2, 2, "x", "4_1"}});
    for (const Room& room : challenge().GetCurrentListRoomChallenge()) {
        EXPECT_EQ(room.AmountDeco, 0);
        EXPECT_EQ(room.AmountShadow, 0);
    }
    EXPECT_TRUE(Logged("Bad challenge range \"x\""));
    EXPECT_TRUE(Logged("Bad challenge range \"4_1\""));
}

TEST_F(PlayerRoomChallengeTest, APoolTooSmallForTheRowGivesWhatItHasAndStops) {
    testing::FillChallengePool({{110000, "Easy"}, {110001, "Easy"}, {112000, "Hard"}});
    // Level 1 asks for 3 Easy, 1 Medium and 2 Hard, while the pool holds 2, 0 and 1. The draw
    // takes what there is and goes on to the next difficulty, so an empty Medium does not cost the
    // player the Hard room.
    testing::FillChallengeLevels({{1, 3, 1, 2}});
    const auto rooms = challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(Difficulties(rooms), (std::vector<std::string>{"Easy", "Easy", "Hard"}));
    EXPECT_EQ(std::set<int>({rooms[0].ID, rooms[1].ID}), (std::set<int>{110000, 110001}));
    EXPECT_TRUE(Logged("Challenge pool has 2 Easy rooms, 3 asked"));
    EXPECT_TRUE(Logged("Challenge pool has 0 Medium rooms, 1 asked"));
    EXPECT_TRUE(Logged("Challenge pool has 1 Hard rooms, 2 asked"));
}

TEST_F(PlayerRoomChallengeTest, RoomOperationsTouchOnlyTodaysRooms) {
    const auto rooms = challenge().GetCurrentListRoomChallenge();
    const int id = rooms[1].ID;
    int completedEvents = 0;
    challenge().OnCompletedRoom.Subscribe([&] { ++completedEvents; });

    // 999 is not in today's list. Each call has to leave the state alone, and sharing returns 0
    // where a listed room gives 100.
    challenge().HandleCompletedRoom(999);
    EXPECT_TRUE(Logged("This room not inside dictionary!!!"));
    challenge().HandleBonusRoom(999);
    challenge().HandleCompletedTime(999, 40);
    EXPECT_EQ(challenge().HandleSharedRoom(999), 0);
    EXPECT_EQ(challenge().GetRoomData(999), nullptr);
    EXPECT_FALSE(challenge().CheckRoomCompleted(999));
    EXPECT_EQ(completedEvents, 0);

    challenge().HandleCompletedRoom(id);
    challenge().HandleBonusRoom(id);
    challenge().HandleCompletedTime(id, 40);
    // The later time replaces the earlier one even though it is longer; this is the last time, not
    // the best.
    challenge().HandleCompletedTime(id, 55);
    EXPECT_EQ(challenge().HandleSharedRoom(id), 100);
    // Sharing again returns 100 again, so the return value does not tell whether the room was
    // shared before.
    EXPECT_EQ(challenge().HandleSharedRoom(id), 100);
    // Of the calls on this room only HandleCompletedRoom() raises the event; bonus, time and share
    // do not.
    EXPECT_EQ(completedEvents, 1);
    EXPECT_TRUE(challenge().CheckRoomCompleted(id));
    EXPECT_EQ(challenge().GetCompletedTime(id), 55);
    EXPECT_TRUE(challenge().GetSharedRoom(id));
    EXPECT_EQ(challenge().GetTotalRoomCompleted(), 1);
    ASSERT_NE(challenge().GetRoomData(id), nullptr);
    EXPECT_TRUE(challenge().GetRoomData(id)->IsGetBonusCompleted);

    const auto stored = Stored("RoomChallenge")->at("DictRoomChallenge").at(std::to_string(id));
    EXPECT_EQ(stored.at("IsCompleted"), true);
    EXPECT_EQ(stored.at("IsGetBonusCompleted"), true);
    EXPECT_EQ(stored.at("IsShared"), true);
    EXPECT_EQ(stored.at("TimeCompleted"), 55);
}

// Claims are appended as they come, so claiming 1 twice stores it twice. Each claim raises
// OnCompletedRoom too, so its listeners must not take the event to mean that a room was completed.
TEST_F(PlayerRoomChallengeTest, MilestonesAreKeptInClaimOrderUntilTheNextDay) {
    challenge().GetCurrentListRoomChallenge();
    int events = 0;
    challenge().OnCompletedRoom.Subscribe([&] { ++events; });
    challenge().SaveMilestoneReceive(1);
    challenge().SaveMilestoneReceive(1);
    challenge().SaveMilestoneReceive(3);
    EXPECT_EQ(challenge().GetListIndexRoomReceived(), (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(events, 3);
    EXPECT_EQ(Stored("RoomChallenge")->at("ListIndexRoomReceived"), (std::vector<int>{1, 1, 3}));
    AdvanceDays(1);
    // The claims are cleared by the day change inside this call, not by the clock moving on.
    challenge().GetCurrentListRoomChallenge();
    EXPECT_TRUE(challenge().GetListIndexRoomReceived().empty());
}

// At level 1 the wonder needs the whole list done: two of three rooms are not enough, the third
// opens it the same day. From level 2 it stays open whatever the new list holds, while the notice
// goes off again.
TEST_F(PlayerRoomChallengeTest, TheWonderOpensWithTheFirstFullyCompletedDay) {
    EXPECT_FALSE(challenge().CheckUnlockWonder());  // level 0
    const auto rooms = challenge().GetCurrentListRoomChallenge();
    challenge().HandleCompletedRoom(rooms[0].ID);
    challenge().HandleCompletedRoom(rooms[1].ID);
    EXPECT_FALSE(challenge().CheckUnlockWonder());
    EXPECT_FALSE(challenge().NoticeWonder());
    challenge().HandleCompletedRoom(rooms[2].ID);
    EXPECT_TRUE(challenge().CheckUnlockWonder());
    EXPECT_TRUE(challenge().NoticeWonder());

    AdvanceDays(1);
    challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(challenge().GetCurrentLevel(), 2);
    EXPECT_TRUE(challenge().CheckUnlockWonder());
    EXPECT_FALSE(challenge().NoticeWonder());
}

TEST_F(PlayerRoomChallengeTest, AnEmptyFirstDayCountsAsCompletedForTheDotButNotTheWonder) {
    // A row that asks for no rooms. Zero completed of zero satisfies NoticeWonder(), but
    // CheckUnlockWonder() stays false, so the two must not be merged into one test.
    testing::FillChallengeLevels({{1, 0, 0, 0}});
    EXPECT_TRUE(challenge().GetCurrentListRoomChallenge().empty());
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);
    EXPECT_TRUE(challenge().NoticeWonder());
    EXPECT_FALSE(challenge().CheckUnlockWonder());
}

TEST_F(PlayerRoomChallengeTest, TheEnergyCostReadsTheChallengeRow) {
    // The third value of a pool entry is 9 for one room and 0 for the other. Both cost 5, so only
    // the log shows that the second had no room record and came to its number another way.
    testing::FillChallengePool({{110000, "Easy", 9}, {110001, "Easy", 0}});
    EXPECT_EQ(challenge().GetEnergyCost(110000), 5);
    EXPECT_TRUE(Logged("GetEnergyCost 110000 5"));
    EXPECT_EQ(challenge().GetEnergyCost(110001), 5);
    EXPECT_TRUE(Logged("Room record not exist 110001"));
}

TEST_F(PlayerRoomChallengeTest, TheDayChangeClearsTheChallengeDotAndShowsTheJourneyForAClaimableTheme) {
    auto* notices = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
    notices->Init();
    challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(notices->CachedValue(Notice::Room_Challenge), 0);
    EXPECT_EQ(notices->CachedValue(Notice::Journey), 0);

    Load(room());
    // These two completed rooms are what makes a theme claimable; without them the Journey notice
    // would stay at 0, as it did after the first draw.
    room().CompleteRoom(100000, 10, false, true);
    room().CompleteRoom(100001, 10, false, true);
    // Set by hand so that the 0 after the day change proves a clearing and not a dot that was
    // never lit.
    notices->TriggerEvent(Notice::Room_Challenge, 1);
    AdvanceDays(1);
    challenge().GetCurrentListRoomChallenge();
    EXPECT_EQ(notices->CachedValue(Notice::Room_Challenge), 0);
    EXPECT_EQ(notices->CachedValue(Notice::Journey), 1);
}

// The draw reports to the notice hub, and this one never had Init() called. That must cost no more
// than a log line: the three rooms are still drawn and saved.
TEST_F(PlayerRoomChallengeTest, AnUninitialisedNoticeHubOnlyLogsAndTheDayStillChanges) {
    host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
    EXPECT_EQ(challenge().GetCurrentListRoomChallenge().size(), 3u);
    EXPECT_TRUE(Logged("Notice Manager not init yet"));
    EXPECT_TRUE(Stored("RoomChallenge"));
}

TEST_F(PlayerRoomChallengeTest, AnUnreadableRecordDrawsNothingAndIsNotWrittenOver) {
    PutRecordFile("RoomChallenge", R"({"Level":"two"})");
    // The fixture has already loaded the part, so the game has to start again for the hand-written
    // record to be read.
    RestartGame();
    Load(challenge());
    const std::string before = RecordFileText("RoomChallenge");
    EXPECT_TRUE(challenge().IsLoadFailed());
    EXPECT_TRUE(Logged("Error load room: "));
    EXPECT_TRUE(challenge().GetCurrentListRoomChallenge().empty());
    // With the load failed there is no list to change, so these calls must neither take effect nor
    // save; a save would replace the damaged record with an empty one.
    challenge().SaveMilestoneReceive(1);
    challenge().HandleCompletedRoom(110000);
    EXPECT_EQ(challenge().HandleSharedRoom(110000), 0);
    EXPECT_TRUE(challenge().GetListIndexRoomReceived().empty());
    EXPECT_FALSE(challenge().CheckUnlockWonder());
    Settle();
    EXPECT_EQ(RecordFileText("RoomChallenge"), before);
}

// Although the day is the same, the list is drawn anew, because the fresh record has no day of its
// own yet. Progress from the deleted one must not return.
TEST_F(PlayerRoomChallengeTest, AReloadAfterDeletingStartsANewChallenge) {
    CompleteAll();
    EXPECT_TRUE(Await(challenge().Reload(true)));
    EXPECT_EQ(challenge().GetCurrentLevel(), 0);
    EXPECT_EQ(challenge().GetCurrentListRoomChallenge().size(), 3u);
    EXPECT_EQ(challenge().GetTotalRoomCompleted(), 0);
}

}  // namespace
}  // namespace velmo
