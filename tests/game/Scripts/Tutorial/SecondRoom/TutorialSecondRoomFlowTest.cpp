// Stage SecondRoom played as a player who has finished the first room does, headless over the shipped
// tables and bundles: the menu's energy lesson, the join, the room played by drags to its win and claimed
// through its own result flow, then the tutorial reward in the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomEnergy.h"
#include "game/Scripts/Tutorial/TutorialDoTextWithLingo.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "tests/game/Scripts/Tutorial/SecondRoom/SecondRoomFixture.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;

class TutorialSecondRoomFlow : public testing::SecondRoomFixture {};

TEST_F(TutorialSecondRoomFlow, TheEnergyLessonTheJoinTheRoomAndTheRewardEndTheBasicTutorial) {
    OpenMenuAtTheEnergyStep();
    // A fatal assert inside a helper returns from that helper only, so the test has to ask for it
    // and stop by itself. The same check follows the other long helpers.
    ASSERT_FALSE(HasFatalFailure());
    PlayerDatabase& hub = *PlayerDatabase::Instance();
    // Taken before the room is played, so that the checks at the end compare differences and do
    // not depend on what a new player starts with.
    const int coins = hub.Properties().Coin(), gems = hub.Properties().Gem(), hints = hub.Properties().HintPoint();
    const int cost = hub.Room().GetEnergyCost(101001);
    ASSERT_EQ(hub.Energy().Energy(), 50);

    // The copy lies on the money bar's counter, and waits for the player.
    auto* energy = manager->GetStep("SecondRoomEnergy")->GetComponent<TutStepSecondRoomEnergy>();
    ASSERT_TRUE(energy && energy->_objFakeEnergy);
    EXPECT_TRUE(energy->_objFakeEnergy->activeInHierarchy());
    const host::Vector3 real = TutLinkerSceneMenu::Current()->ObjEnergy->transform()->position();
    EXPECT_NEAR(energy->_objFakeEnergy->transform()->position().x, real.x, 0.5f);
    EXPECT_NEAR(energy->_objFakeEnergy->transform()->position().y, real.y, 0.5f);
    // Five seconds at 60 frames a second, far longer than the step would need if it moved on by
    // itself.
    Run(5 * 60);
    EXPECT_EQ(step(), "SecondRoomEnergy") << "no timer moves on";
    TapStepButton("Got It");
    ASSERT_TRUE(WaitForStep("SecondRoomJoin"));
    EXPECT_EQ(JoinCard().name, "Guest Bedroom");
    EXPECT_EQ(JoinCard().cost, std::to_string(cost));

    JoinAndEnterTheRoom();
    ASSERT_FALSE(HasFatalFailure());
    // The cost is taken from the full 50, so with a cost of 5 this expects 45. One energy less at
    // the start and the join would be free.
    EXPECT_EQ(hub.Energy().Energy(), 50 - cost) << "paid at the cap";
    EXPECT_EQ(step(), "SecondRoomWaitComplete");
    EXPECT_EQ(linker()->RoomId(), 101001);
    EXPECT_TRUE(linker()->TimerController->IsPlaying()) << "the timer step's hide started the clock";
    EXPECT_TRUE(BackButtonController::Instance()->CanBack);

    PlayToTheWin();
    ASSERT_FALSE(HasFatalFailure());
    ClaimTheRoomAndReturn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(step(), "SecondRoomWaitComplete") << "the step came along";
    // The stage is recorded only by the claim of the tutorial reward further down, so a player who
    // leaves before it still has the stage open.
    EXPECT_FALSE(hub.Tutorial().IsFinishBigStep(Big::SecondRoom)) << "the room's completion records nothing";

    // Gives null if the popup is not shown within 300 frames, hence the fatal check before it is
    // used.
    UIRewardDlg* reward = WaitForTheReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->CurrentParam()->ListItems.size(), 3u);
    EXPECT_EQ(reward->CurrentParam()->AnalyticSource, "TutorialReward");
    // Coins gained between the start and this claim, which are the room's own. Starting with 500
    // and holding 700 here gives 200, and the claim must then lead to 500 + 200 + 10000 = 10700.
    // Gems and hint points have no such share, so their checks also require that playing the room
    // leaves both unchanged.
    const int roomCoins = hub.Properties().Coin() - coins;
    TapStepButton("BtnClaim");
    EXPECT_TRUE(hub.Tutorial().IsFinishBigStep(Big::SecondRoom));
    Run(60);
    EXPECT_EQ(hub.Properties().Coin(), coins + roomCoins + 10000);
    EXPECT_EQ(hub.Properties().Gem(), gems + 10);
    EXPECT_EQ(hub.Properties().HintPoint(), hints + 3);
    EXPECT_NE(SaveText("TutorialModel").find("\"SecondRoom\":true"), std::string::npos);
    // FirstRoom came finished from the fixture's save and SecondRoom was recorded by the claim;
    // these two are enough for Complete.
    EXPECT_EQ(hub.Tutorial().GetNotCompletedBigStep(), Big::Complete) << "the basic tutorial is over";
    EXPECT_EQ(manager->CurrentStep(), nullptr) << "the stage ended";
    EXPECT_FALSE(manager->Overlay->gameObject()->activeSelf());
    // Another five seconds in the menu with the Room view open, the condition under which the
    // reward came up before. A second opening or a second grant would show here.
    Run(5 * 60);
    EXPECT_NE(reward->VisibilityState(), tarn::ui::VisibilityState::Shown) << "opened once";
    EXPECT_EQ(hub.Properties().Coin(), coins + roomCoins + 10000) << "granted once";
}

TEST_F(TutorialSecondRoomFlow, EveryStepsTextAndButtonHasBothLanguages) {
    int texts = 0;
    for (const host::Ref<TutorialStep>& step : manager->ListSteps)
        for (auto* text : step->gameObject()->GetComponents<TutorialDoTextWithLingo>()) {
            ++texts;
            EXPECT_TRUE(HasBothTexts(LingoLocalizationManager::Term(text->_key, text->_category))) << text->_key;
        }
    // The count keeps the loop honest: if no step had a text, the checks inside would never run
    // and the test would pass. It is a lower bound, so further texts do not break it.
    EXPECT_GE(texts, 14);  // the first room's eleven and the second's three
    EXPECT_TRUE(HasBothTexts(LingoLocalizationManager::Term("txtTutGotIt", LocalizationCategory::Tutorial)));
}

}  // namespace
}  // namespace velmo
