/*
 * Runs rooms, challenge, find-out and wonders together through a restart and checks that each
 * finds its own progress again. One session makes changes in all four parts, the game is restarted
 * on the same data folder, and the parts are loaded anew before anything is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"

namespace velmo {
namespace {

class ProgressRestartTest : public testing::ProgressFixture {
protected:
    // Has to be called again after RestartGame(), because the new hub's parts have not been loaded
    // yet.
    void LoadAll() {
        Load(room());
        Load(challenge());
        Load(findout());
        Load(wonder());
    }
};

TEST_F(ProgressRestartTest, RoomsTodaysChallengeFindoutAndWondersAreFoundAsTheyWereAfterARestart) {
    LoadAll();
    room().CompleteRoom(100000, 61, true, true);
    // A second completion without a time, so the restart also shows that 61 stayed the stored
    // best.
    room().CompleteRoom(100000, 0, false, true);
    room().ShareARoomResult(100000);
    room().ClaimRoomThemeReward(520011);
    // Held by value, so the list outlives the hub it came from and can be compared after the
    // restart. Level 1 asks for two easy rooms and one medium one, so index 1 exists.
    const auto drawn = challenge().GetCurrentListRoomChallenge();
    challenge().HandleCompletedRoom(drawn[1].ID);
    challenge().HandleCompletedTime(drawn[1].ID, 33);
    challenge().SaveMilestoneReceive(1);
    findout().CompleteFindout();
    wonder().SaveWonder(300001, 0, "{\"deco\":[1]}", 12, 34, 1);
    Settle();

    RestartGame();
    LoadAll();
    EXPECT_TRUE(room().IsCompletedRoom(100000));
    EXPECT_EQ(room().GetCompletedTime(100000), 61);
    EXPECT_FALSE(room().IsNeverGetCompletedBonus(100000));
    EXPECT_EQ(room().GetShareCoinReward(100000), 0);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520011), RoomThemeStatus::GotReward);

    ExpectSameRooms(challenge().GetCurrentListRoomChallenge(), drawn);
    EXPECT_TRUE(challenge().CheckRoomCompleted(drawn[1].ID));
    EXPECT_EQ(challenge().GetCompletedTime(drawn[1].ID), 33);
    EXPECT_EQ(challenge().GetListIndexRoomReceived(), std::vector<int>{1});
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);

    // One completed find-out moves the level from 1 to 2, and the restart must keep it.
    EXPECT_EQ(findout().GetCurrentLevel(), 2);
    const auto progress = wonder().GetWonderClone(300001);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->RoomJson, "{\"deco\":[1]}");
    EXPECT_EQ(progress->TotalTime, 34);
}

}  // namespace
}  // namespace velmo
