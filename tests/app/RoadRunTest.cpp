// The road from login into a room and back, end to end on the null backend, from a fresh data folder: login, Play, the first
// tutorial room played through its steps to the claim, the menu's Room tab; the next open room joined
// through the tutorial's card (energy paid and flown), played, claimed, the tutorial reward claimed, and
// seen completed back in the menu with the room after it open. A second start of the game on the same folder finds it all as it was left.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "host/backend/null/NullBackend.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

constexpr int kFirstRoom = 101000;
constexpr int kNextRoom = 101001;

struct Progress {
    int energy = 0;
    int coins = 0;
    std::set<int> completed;
};

Progress Read() {
    Progress p;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    p.energy = hub->Energy().Energy();
    p.coins = hub->Properties().Coin();
    for (const ConfigRoomRecord& room : ConfigManager::ConfigRoom().Records())
        if (hub->Room().IsCompletedRoom(room.Id)) p.completed.insert(room.Id);
    return p;
}

bool HasPackedBundles(const std::filesystem::path& bundles) {
    return std::filesystem::exists(bundles / "Android" / (std::to_string(kFirstRoom) + ".bundle"));
}

TEST(RoadRun, TheTutorialRoomThenTheNextRoomFromItsCardAndTheProgressKeptForTheNextStart) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!HasPackedBundles(bundles)) GTEST_SKIP() << "no packed bundles at " << bundles;
    Progress left;
    std::int64_t leftAt = 0;
    {
        RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
        ASSERT_EQ(run.CurrentScene(), "scene_room");
        ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
        EXPECT_TRUE(PlayerDatabase::Instance()->Room().IsCompletedRoom(kFirstRoom));

        const Progress before = Read();
        const int cost = PlayerDatabase::Instance()->Room().GetEnergyCost(kNextRoom);
        // The next room is the tutorial's second, joined from its card in the menu's lesson.
        ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
        EXPECT_EQ(Read().energy, before.energy - cost);
        ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
        ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
        ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();
        EXPECT_TRUE(PlayerDatabase::Instance()->Tutorial().IsFinishBigStep(TutorialBigStepType::SecondRoom));

        run.Step(30);
        UIMainMenuRoomItem* played = run.RoomCard(kNextRoom);
        ASSERT_TRUE(played) << "the played room's card";
        EXPECT_TRUE(played->IsCompleted());
        const int after = ConfigManager::ConfigRoom().GetIdByIndex(ConfigManager::ConfigRoom().GetIndexById(kNextRoom) + 1);
        UIMainMenuRoomItem* next = run.RoomCard(after);
        ASSERT_TRUE(next) << "the card of room " << after;
        EXPECT_FALSE(next->IsCompleted());
        EXPECT_FALSE(next->IsRoomLocked());
        left = Read();
        EXPECT_GT(left.coins, before.coins) << "the claim paid";
        EXPECT_EQ(left.completed, (std::set<int>{kFirstRoom, kNextRoom}));
        leftAt = run.clock().UtcNowMs();
    }
    {
        RoadScript again(data.path(), std::make_unique<host::NullBackend>(), bundles);
        again.clock().SetUtcNowMs(leftAt);  // started again right away
        ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
        EXPECT_EQ(again.CurrentScene(), "scene_menu");
        EXPECT_EQ(TutorialManager::Instance()->CurrentStep(), nullptr) << "the tutorial is over";
        const Progress found = Read();
        EXPECT_EQ(found.energy, left.energy);
        EXPECT_EQ(found.coins, left.coins);
        EXPECT_EQ(found.completed, left.completed);
    }
}

// A quit between the tutorial's claim and the menu: the next start neither replays the first room nor
// pays it again.
TEST(RoadRun, AQuitRightAfterTheTutorialClaimKeepsTheFirstStageAndItsCoins) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!HasPackedBundles(bundles)) GTEST_SKIP() << "no packed bundles at " << bundles;
    Progress left;
    std::int64_t leftAt = 0;
    {
        RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
        const int coins = Read().coins;
        ASSERT_TRUE(run.PlayTutorialFirstRoom(false)) << run.failure();
        run.Step(2);  // the save's write lands; the menu is still 1.2 s away
        ASSERT_EQ(run.CurrentScene(), "scene_room");
        left = Read();
        EXPECT_GT(left.coins, coins) << "paid at the tap";
        leftAt = run.clock().UtcNowMs();
    }
    RoadScript again(data.path(), std::make_unique<host::NullBackend>(), bundles);
    again.clock().SetUtcNowMs(leftAt);
    ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
    EXPECT_EQ(again.CurrentScene(), "scene_menu");
    EXPECT_EQ(Read().coins, left.coins);
}

}  // namespace
}  // namespace velmo::testing
