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

// A save with only the first big step finished, which makes SecondRoom the next one and sends the
// login to the menu.
constexpr const char* kFirstRoomDone = R"({"AllBigSteps":{"FirstRoom":true}})";

class TutLinkerSceneMenuTest : public testing::LoginFlow {
protected:
    // Looked up by scene key on each call, so a test gets the linker registered at that moment
    // rather than one kept from an earlier menu.
    TutLinkerSceneMenu* Linker() { return TutorialManager::Instance()->GetLinker<TutLinkerSceneMenu>("scene_menu"); }
};

TEST_F(TutLinkerSceneMenuTest, TheSecondStageOpensOnTheRoomViewAtTheEnergyStepWithTheBackKeyStillOff) {
    LoadPlayer(kFirstRoomDone);
    ASSERT_NE(Linker(), nullptr);
    EXPECT_EQ(Linker(), TutLinkerSceneMenu::Current());
    EXPECT_EQ(Linker()->BigStep(), TutorialBigStepType::SecondRoom);
    EXPECT_TRUE(ViewShown("Room"));
    EXPECT_TRUE(Linker()->TopMenuBar->gameObject()->activeInHierarchy());
    ASSERT_NE(TutorialManager::Instance()->CurrentStep(), nullptr);
    EXPECT_EQ(TutorialManager::Instance()->CurrentStep()->Step, "SecondRoomEnergy");
    EXPECT_FALSE(BackButtonController::Instance()->CanBack);  // the login turned it off for the tutorial
    EXPECT_NE(Linker()->ObjEnergy.Get(), nullptr);
    EXPECT_NE(Linker()->ViewRoomType.Get(), nullptr);
    EXPECT_NE(Linker()->ScrollRoomType.Get(), nullptr);
}

// Opens the menu three times in one run: once through the login, then once for each big step in
// the loop. The energy step must be the current one each time, even for Complete, where no stage
// is left.
TEST_F(TutLinkerSceneMenuTest, EveryBigStepShowsTheEnergyStepAndEndsTheSceneChange) {
    TutorialManager* manager = TutorialManager::Instance();
    TutorialStep* energy = manager->GetStep("SecondRoomEnergy");
    ASSERT_NE(energy, nullptr);
    int shown = 0;
    // Subscribed before LoadPlayer so that the showing in the login's own menu is counted too.
    energy->OnShown.Subscribe([&] { ++shown; });
    LoadPlayer(kFirstRoomDone);
    for (TutorialBigStepType bigStep : {TutorialBigStepType::SecondRoom, TutorialBigStepType::Complete}) {
        // Set again each round, so the check below shows that opening the menu leaves the back key
        // off.
        BackButtonController::Instance()->CanBack = false;  // as the login leaves it for a tutorial scene
        UISceneMenu::Param param;
        param.TutorialBigStep = bigStep;
        OpenMenu(param);
        EXPECT_EQ(finished.back(), "scene_menu");
        // Emptied so that the next round's back() can only be the scene change of that round.
        finished.clear();
        EXPECT_EQ(manager->CurrentStep(), energy) << static_cast<int>(bigStep);
        EXPECT_FALSE(BackButtonController::Instance()->CanBack);
        EXPECT_TRUE(ViewShown("Room"));
    }
    // The count proves the step was shown afresh at each opening: 1 from the login plus 2 from the
    // loop. CurrentStep alone would look the same if it had merely stayed current.
    EXPECT_EQ(shown, 3);  // the login's menu, then each of the two
}

}  // namespace
}  // namespace velmo
