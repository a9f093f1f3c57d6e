// The Challenge view's roads through the real scenes on the null backend, after the two tutorial rooms:
// the bottom menu's Challenge tab shows today's rooms with their gifts; a challenge room played from its
// card (its energy paid once it loaded) and claimed comes back to the Challenge tab with the slider moved;
// after a second room the first gift is claimed and its milestone saved; the find-out card starts the
// find-out tutorial room for free and clears the find-out notice, and is played to its reward cards and
// back, after which a find-out room is paid; and a room done today replays free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "host/core/GameObject.h"
#include "host/backend/null/NullBackend.h"
#include "host/ui/Slider.h"
#include "host/ui/scroll/LoopGridView.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

PlayerDatabase& Hub() { return *PlayerDatabase::Instance(); }

// Today's rooms in list order, the normal ones first: a limited day's turns are no part of this road.
std::vector<int> RoomsToPlay() {
    std::vector<int> normal, limited;
    for (const auto& room : Hub().Challenge().GetCurrentListRoomChallenge())
        (room.Mode == "Normal" ? normal : limited).push_back(room.ID);
    normal.insert(normal.end(), limited.begin(), limited.end());
    return normal;
}

TEST(ChallengeRoad, ChallengeRoomsFromTheirCardsBackToTheTabAGiftClaimedFindoutFreeAndAFreeReplay) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(run.PlayThroughTheTutorial()) << run.failure();

    ASSERT_TRUE(run.OpenChallengeTab()) << run.failure();
    UIChallengeTab* daily = RoadScript::ShownChallengeTab();
    const std::vector<int> rooms = RoomsToPlay();
    ASSERT_EQ(rooms.size(), 4u) << "level 1 deals four rooms";
    EXPECT_EQ(daily->Slider()->maxValue(), 4);
    EXPECT_EQ(daily->Slider()->value(), 0);
    EXPECT_EQ(daily->LevelLabel()->text(), "1");

    for (int played = 1; played <= 2; ++played) {
        const int room = rooms[static_cast<std::size_t>(played - 1)];
        const int energy = Hub().Energy().Energy();
        const int cost = Hub().Challenge().GetEnergyCost(room);
        ASSERT_TRUE(run.StartChallengeRoom(room)) << run.failure();
        EXPECT_EQ(Hub().Energy().Energy(), energy - cost) << "paid once the room loaded";
        ASSERT_TRUE(run.PlayRoomToWin()) << "room " << room << " (" << Hub().Challenge().GetRoomData(room)->LimitMode
                                         << "): " << run.failure();
        ASSERT_TRUE(run.ClaimAndBackToMenu()) << "room " << room << ": " << run.failure();
        EXPECT_TRUE(Hub().Challenge().CheckRoomCompleted(room));
        ASSERT_TRUE(run.Until([] { return RoadScript::ShownChallengeTab() != nullptr; }, 120, "the Challenge tab"))
            << run.failure();
        daily = RoadScript::ShownChallengeTab();
        EXPECT_EQ(daily->Slider()->value(), played) << "the slider moved";
    }

    const auto& gifts = daily->GiftController()->Gifts();
    ASSERT_FALSE(gifts.empty());
    EXPECT_EQ(gifts[0]->GetStatus(), UIChallengeGift::Status::Receivable);
    EXPECT_TRUE(gifts[0]->IsPunching());
    const int gems = Hub().Properties().Gem();
    ASSERT_TRUE(run.ClaimChallengeGift(0)) << run.failure();
    EXPECT_EQ(Hub().Properties().Gem(), gems + 2);
    EXPECT_EQ(Hub().Challenge().GetListIndexRoomReceived(), (std::vector<int>{1}));
    EXPECT_EQ(gifts[0]->GetStatus(), UIChallengeGift::Status::Received);

    // The find-out card of a new find-out player: the tutorial room, free, the notice cleared.
    const int energy = Hub().Energy().Energy();
    ASSERT_TRUE(run.StartFindoutFromTab()) << run.failure();
    EXPECT_EQ(Hub().Energy().Energy(), energy);
    ASSERT_TRUE(NoticeManager::IsInstanceValid());
    EXPECT_FALSE(NoticeManager::Instance()->IsNoticeEnable(Notice::Findout_Unlock));
    const auto* param = std::any_cast<UISceneRoom::Param>(&VelmoSceneManager::Instance()->Param());
    ASSERT_TRUE(param);
    EXPECT_TRUE(param->FindoutActive);
    EXPECT_EQ(param->TutBigStepType, TutorialBigStepType::FindoutRoom);
    const int level = Hub().Findout().GetCurrentLevel();
    ASSERT_TRUE(run.PlayFindoutToWin()) << run.failure();
    ASSERT_TRUE(run.PickACardAndBackToMenu()) << run.failure();
    EXPECT_EQ(Hub().Findout().GetCurrentLevel(), level + 1) << "the cards recorded the find-out";
    EXPECT_TRUE(run.Until([] { return RoadScript::ShownChallengeTab() != nullptr ||
                                      host::GameObject::FindObjectOfType<UIMainMenuFindoutTab>() != nullptr; },
                          120, "the Challenge view"))
        << run.failure();
    // The stage's reward waits for the Room view; its claim ends the stage.
    ASSERT_TRUE(run.TapBottomTab("Room")) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();

    // After the tutorial room the next find-out room costs energy, paid once it loaded.
    ASSERT_TRUE(Hub().Tutorial().IsFindoutTutorialFinished());
    const int before = Hub().Energy().Energy();
    const int cost = Hub().Findout().GetEnergyCost(Hub().Findout().GetCurrentFindoutIndex());
    ASSERT_TRUE(run.OpenChallengeTab()) << run.failure();
    ASSERT_TRUE(run.StartFindoutFromTab()) << run.failure();
    EXPECT_EQ(Hub().Energy().Energy(), before - cost);
    ASSERT_TRUE(run.PlayFindoutToWin()) << run.failure();
    ASSERT_TRUE(run.PickACardAndBackToMenu()) << run.failure();
    EXPECT_EQ(Hub().Findout().GetCurrentLevel(), level + 2);
}

TEST(ChallengeRoad, ARoomDoneTodayReplaysFreeAndTheClaimedMilestoneIsReadBack) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    std::int64_t leftAt = 0;
    int room = 0;
    {
        RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(run.PlayThroughTheTutorial()) << run.failure();
        ASSERT_TRUE(run.OpenChallengeTab()) << run.failure();
        const std::vector<int> rooms = RoomsToPlay();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(run.StartChallengeRoom(rooms[static_cast<std::size_t>(i)])) << run.failure();
            ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
            ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
            ASSERT_TRUE(run.Until([] { return RoadScript::ShownChallengeTab() != nullptr; }, 120, "the Challenge tab"))
                << run.failure();
        }
        ASSERT_TRUE(run.ClaimChallengeGift(0)) << run.failure();
        room = rooms[0];
        const int energy = Hub().Energy().Energy();
        ASSERT_TRUE(run.ReplayChallengeRoom(room)) << run.failure();
        EXPECT_EQ(Hub().Energy().Energy(), energy) << "a room done today replays free";
        leftAt = run.clock().UtcNowMs();
    }
    RoadScript again(data.path(), std::make_unique<host::NullBackend>(), bundles);
    again.clock().SetUtcNowMs(leftAt);
    ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
    EXPECT_EQ(Hub().Challenge().GetListIndexRoomReceived(), (std::vector<int>{1}));
    EXPECT_TRUE(Hub().Challenge().CheckRoomCompleted(room));
}

}  // namespace
}  // namespace velmo::testing
