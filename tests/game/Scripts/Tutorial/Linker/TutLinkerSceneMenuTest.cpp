// The menu's tutorial linker, in the menu scene as the login opens it for the second big step.
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {
namespace {

constexpr const char* kFirstRoomDone = R"({"AllBigSteps":{"FirstRoom":true}})";

class TutLinkerSceneMenuTest : public testing::LoginFlow {
protected:
    TutLinkerSceneMenu* Linker() { return TutorialManager::Instance()->GetLinker<TutLinkerSceneMenu>("scene_menu"); }
};

TEST_F(TutLinkerSceneMenuTest, WithoutItsStepTheMenuOpensOnTheRoomViewWithTheBackKeyOnAndOneLine) {
    LoadPlayer(kFirstRoomDone);
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker()->BigStep(), TutorialBigStepType::SecondRoom);
    EXPECT_TRUE(ViewShown("Room"));
    EXPECT_TRUE(Linker()->TopMenuBar->gameObject()->activeInHierarchy());
    EXPECT_TRUE(BackButtonController::Instance()->CanBack);
    EXPECT_EQ(LogCount("TutLinkerSceneMenu: no step SecondRoomEnergy"), 1);
    EXPECT_NE(Linker()->ObjEnergy.Get(), nullptr);
    EXPECT_NE(Linker()->ViewRoomType.Get(), nullptr);
    EXPECT_NE(Linker()->ScrollRoomType.Get(), nullptr);
}

TEST_F(TutLinkerSceneMenuTest, EveryBigStepShowsTheEnergyStepAndEndsTheSceneChange) {
    TutorialManager* manager = TutorialManager::Instance();
    std::vector<std::string> shown;
    TutorialStep* energy = manager->AddStep("SecondRoomEnergy", "SecondRoom", "None");
    energy->OnShown.Subscribe([&] { shown.push_back("SecondRoomEnergy"); });
    LoadPlayer(kFirstRoomDone);
    for (TutorialBigStepType bigStep : {TutorialBigStepType::SecondRoom, TutorialBigStepType::Complete}) {
        BackButtonController::Instance()->CanBack = false;  // as the login leaves it for a tutorial scene
        UISceneMenu::Param param;
        param.TutorialBigStep = bigStep;
        OpenMenu(param);
        EXPECT_EQ(finished.back(), "scene_menu");
        finished.clear();
        EXPECT_EQ(manager->CurrentStep(), energy) << static_cast<int>(bigStep);
        EXPECT_FALSE(BackButtonController::Instance()->CanBack);
        EXPECT_TRUE(ViewShown("Room"));
    }
    EXPECT_EQ(shown.size(), 3u);  // the login's menu, then each of the two
    EXPECT_EQ(LogCount("no step SecondRoomEnergy"), 0);
}

}  // namespace
}  // namespace velmo
