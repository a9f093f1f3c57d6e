// A new player's first start headless, over the shipped tables and bundles: Play opens the room scene on
// the first tutorial room, which the room linker builds through the room set-up's steps; filling every
// silhouette wins it, the big step is recorded, and the completion and result lead back to the menu. The
// next start goes on with the second tutorial room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

class TutorialFlow : public testing::LoginFlow {
protected:
    void SetUp() override {
        LoginFlow::SetUp();
        UseBuiltBundles();
        RoomSceneBuilder::Register(*engine);  // the real room scene in place of the stand-in
    }
};

TEST_F(TutorialFlow, ANewPlayerPlaysTheFirstTutorialRoomBuiltByTheRoomLinker) {
    OpenLogin();
    Tap(playButton());
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
    auto* room = host::GameObject::FindObjectOfType<UISceneRoom>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->RoomId(), 101000);
    EXPECT_FALSE(room->HasLeft());
    EXPECT_FALSE(BackButtonController::Instance()->CanBack);  // off for the tutorial room
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->ListDecoShadows().empty());
    EXPECT_TRUE(game->IsPlaying());
    // The first room is untimed: seconds later it is still being played.
    Run(180);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_FALSE(game->IsLoseGame());

    // Every silhouette filled as if dropped: the win is recorded, and with it the big step.
    for (int i = 0; i < 400 && !game->ListDecoShadows().empty(); ++i) game->FillDecoShadowAt(0);
    Run(2);
    EXPECT_TRUE(game->IsWinGame());
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    EXPECT_TRUE(hub.Room().IsCompletedRoom(101000));
    EXPECT_TRUE(hub.Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom));
    EXPECT_NE(SaveText("TutorialModel").find("\"FirstRoom\":true"), std::string::npos);

    // The completion view's Continue, then the result popup's reward, as the player presses them.
    finished.clear();
    for (int i = 0; i < 600 && !(button("BtnContinue") && button("BtnContinue")->activeInHierarchy()); ++i) Run(1);
    Run(60);
    ASSERT_TRUE(button("BtnContinue"));
    Tap(button("BtnContinue"));
    for (int i = 0; i < 600 && !(button("BtnNorReward") && button("BtnNorReward")->activeInHierarchy()); ++i) Run(1);
    Run(60);
    ASSERT_TRUE(button("BtnNorReward"));
    Tap(button("BtnNorReward"));
    RunUntilFinished(1200);
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    EXPECT_TRUE(ViewShown("Room"));
    EXPECT_EQ(hub.Tutorial().GetNotCompletedBigStep(), TutorialBigStepType::SecondRoom);
}

}  // namespace
}  // namespace velmo
