// A new player's first start headless, over the shipped tables and bundles: Play opens the room scene on
// the first tutorial room, which the room linker plays through the ordinary room set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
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

TEST_F(TutorialFlow, ANewPlayerPlaysTheFirstTutorialRoomThroughTheRoomSetUp) {
    OpenLogin();
    Tap(playButton());
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
    auto* room = host::GameObject::FindObjectOfType<UISceneRoom>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->RoomId(), 101000);
    EXPECT_FALSE(room->HasLeft());
    EXPECT_TRUE(BackButtonController::Instance()->CanBack);
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->ListDecoShadows().empty());
    EXPECT_TRUE(game->IsPlaying());
    auto* timer = host::GameObject::FindObjectOfType<FillShadowGameTimer>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->TotalTime(), 0) << "the first room is untimed";
}

}  // namespace
}  // namespace velmo
