// The second room's steps at their edges, in the real menu and room scenes of a player who has finished
// the first room: the join's price on both sides of the energy cap, a second press, a room that does not
// load; the timer step left over the menu; the reward's wait for the Room view, its one opening, the back
// key, the record at the grant and a refused grant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomTimer.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomWaitComplete.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "host/input/Input.h"
#include "tests/game/Scripts/Tutorial/SecondRoom/SecondRoomFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialOverlay.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;

// Short ways to the edge cases: one helper stops at the join's card with a chosen energy, another
// shows the reward step without the room being played.
class TutorialSecondRoomSteps : public testing::SecondRoomFixture {
protected:
    PlayerDatabase& hub() { return *PlayerDatabase::Instance(); }
    // In the menu at the join's card, with that much energy.
    void AtTheJoinWith(int energy) {
        OpenMenuAtTheEnergyStep();
        ASSERT_FALSE(HasFatalFailure());
        // Energy can only be lowered here. The player starts with 50, so asking for 50 takes
        // nothing and asking for 49 takes 1. It is done before the card is opened, so that the
        // card and the join meet the final amount.
        const int take = hub().Energy().Energy() - energy;
        if (take > 0) {
            ASSERT_TRUE(hub().Energy().SubtractEnergy(take, "Test"));
        }
        TapStepButton("Got It");
        ASSERT_TRUE(WaitForStep("SecondRoomJoin"));
        ASSERT_TRUE(StepButton("Join"));
        Run(30);
    }
    // The reward step shown in the menu, as it comes back from the room.
    TutStepSecondRoomWaitComplete* WaitStepInTheMenu() {
        manager->ShowStep("SecondRoomWaitComplete");
        return manager->GetStep("SecondRoomWaitComplete")->GetComponent<TutStepSecondRoomWaitComplete>();
    }
    void Escape() {
        // The key is down for one frame and up for the next, so the game sees a whole key stroke
        // and a later call starts from a released key.
        host::Input::InjectKey(host::KeyCode::Escape, true);
        Run(1);
        host::Input::InjectKey(host::KeyCode::Escape, false);
        Run(1);
    }
};

TEST_F(TutorialSecondRoomSteps, AtTheCapTheJoinTakesTheRoomsCostOnceHoweverOftenItIsPressed) {
    AtTheJoinWith(50);
    ASSERT_FALSE(HasFatalFailure());
    const int cost = hub().Room().GetEnergyCost(101001);
    // The literals below rest on this cost: 50 - 5 = 45 and the label "-5". If the room's price
    // changes, the test stops here and not at a puzzling number later.
    ASSERT_EQ(cost, 5);
    Tap(StepButton("Join"));
    for (int i = 0; i < 60 && !join()->_energyJumpEffect->gameObject()->activeSelf(); ++i) Run(1);
    EXPECT_TRUE(join()->_energyJumpEffect->gameObject()->activeSelf()) << "the flight";
    EXPECT_EQ(JoinCard().taken, "-5");
    // The energy has already gone when the flight becomes visible; it is not taken at the flight's
    // end.
    EXPECT_EQ(hub().Energy().Energy(), 45);
    // The handler is called directly and not through a tap, so it runs whatever state the button
    // is in. What is tested is the handler's own refusal of a second press.
    join()->OnSecondRoomJoinButtonClick();  // pressed again during the flight
    Run(10);
    join()->OnSecondRoomJoinButtonClick();
    for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
    // Two seconds beyond the first load, so that a second one would still be caught: the list
    // would then hold scene_room twice, and a second charge would leave 40.
    Run(120);
    EXPECT_EQ(finished, std::vector<std::string>{"scene_room"});
    EXPECT_EQ(hub().Energy().Energy(), 45);
    EXPECT_EQ(step(), "SecondRoomWaitComplete");
}

TEST_F(TutorialSecondRoomSteps, BelowTheCapTheJoinIsFreeYetShowsTheCostAndTheFlight) {
    // One below the cap of 50 is enough to make the join free: the energy is 49 before and after,
    // not 44, while the card still shows "-5".
    AtTheJoinWith(49);
    ASSERT_FALSE(HasFatalFailure());
    Tap(StepButton("Join"));
    for (int i = 0; i < 60 && !join()->_energyJumpEffect->gameObject()->activeSelf(); ++i) Run(1);
    EXPECT_TRUE(join()->_energyJumpEffect->gameObject()->activeSelf());
    EXPECT_EQ(JoinCard().taken, "-5");
    for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
    EXPECT_EQ(finished, std::vector<std::string>{"scene_room"});
    EXPECT_EQ(hub().Energy().Energy(), 49);
}

// The second room's bundle without its map.
class TutorialSecondRoomWithoutItsMap : public TutorialSecondRoomSteps {
protected:
    void SetUp() override {
        // The base set-up goes first because the path below starts from its folder.
        TutorialSecondRoomSteps::SetUp();
        const std::filesystem::path map =
            folder.path() / "streaming-assets" / "Android" / "101001.bundle" / "texts" / "101001.json";
        // Proves the path before it is written to. With a wrong path the write would miss the map
        // without a word, and the test would run with a room that loads.
        ASSERT_TRUE(std::filesystem::exists(map));
        // The file is emptied, not deleted. The temporary stream closes at the end of the
        // statement, so the empty map is on disk before the test body starts.
        std::ofstream(map, std::ios::trunc) << "";
    }
};

TEST_F(TutorialSecondRoomWithoutItsMap, TheJoinSpendsNothingAndLeavesTheCardForAnotherTry) {
    AtTheJoinWith(50);
    ASSERT_FALSE(HasFatalFailure());
    Tap(StepButton("Join"));
    // Twice the 60 frames that the other tests allow for the flight to begin, so an effect that is
    // still off afterwards is not just late.
    Run(120);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(hub().Energy().Energy(), 50);
    EXPECT_EQ(LogCount("Room 101001 has no map"), 1);
    EXPECT_EQ(step(), "SecondRoomJoin");
    EXPECT_FALSE(join()->_energyJumpEffect->gameObject()->activeSelf());
    EXPECT_TRUE(StepButton("Join", 1)) << "pressable again";
}

TEST_F(TutorialSecondRoomSteps, TheTimerShowsTheRoomsTimeOutAndALoadEndingInTheMenuTakesItAway) {
    OpenMenuAtTheEnergyStep();
    ASSERT_FALSE(HasFatalFailure());
    // Shown over the menu, with no tutorial room open. Hiding this step starts the room's clock in
    // the normal flow; here there is none, so the step logs one line and leaves it.
    manager->ShowStep("SecondRoomTimer");
    auto* timer = manager->GetStep("SecondRoomTimer")->GetComponent<TutStepSecondRoomTimer>();
    EXPECT_EQ(timer->_txtTime->text(), "05:00");
    // The room could not be built: the room scene's way out leads here.
    OpenMenu(UISceneMenu::Param{});
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(LogCount("TutStepSecondRoomTimer: no tutorial room; its clock is not started"), 1);
    Run(60);
    EXPECT_FALSE(manager->Overlay->gameObject()->activeSelf()) << "the menu is not left under the veil";
    // Taking the timer away must not count as finishing the stage, which stays open for the
    // player.
    EXPECT_FALSE(hub().Tutorial().IsFinishBigStep(Big::SecondRoom));
}

TEST_F(TutorialSecondRoomSteps, TheRewardWaitsForTheRoomViewOpensWithinASecondOfItAndOnlyOnce) {
    OpenMenuAtTheEnergyStep();
    ASSERT_FALSE(HasFatalFailure());
    TutLinkerSceneMenu* menu = TutLinkerSceneMenu::Current();
    // Another tab is opened before the step is shown, so the step begins its wait with the Room
    // view out of sight.
    menu->BottomMenuUI->Show("Theme");
    Run(60);
    TutStepSecondRoomWaitComplete* wait = WaitStepInTheMenu();
    ASSERT_TRUE(wait);
    EXPECT_TRUE(BackButtonController::Instance()->CanBack);
    // Four seconds, well past the one second allowed below once the view is there, so a reward
    // that has not opened is truly held back.
    Run(4 * 60);
    EXPECT_FALSE(wait->RewardOpened()) << "not over another tab";
    menu->BottomMenuUI->Show("Room");
    int frames = 0;
    for (; frames < 300 && menu->ViewRoomType->VisibilityState() != tarn::ui::VisibilityState::Shown; ++frames) Run(1);
    // The counter starts again at 0, so it holds only the frames since the Room view was shown and
    // not those of the tab change.
    for (frames = 0; frames < 120 && !wait->RewardOpened(); ++frames) Run(1);
    EXPECT_TRUE(wait->RewardOpened());
    // 60 frames make the second, and one more allows for the frame on which the check falls.
    EXPECT_LE(frames, 61) << "within a second of the view";
    UIRewardDlg* reward = WaitForTheReward();
    ASSERT_TRUE(reward);
    // Kept for its address alone and not read through. The same address four seconds later means
    // the popup still has the parameter of its first opening.
    const UIRewardDlg::Param* first = reward->CurrentParam().get();
    Run(4 * 60);
    EXPECT_EQ(reward->CurrentParam().get(), first) << "opened once";
}

TEST_F(TutorialSecondRoomSteps, TheRewardKeepsTheBackKeyAndRecordsTheStageAtTheGrant) {
    OpenMenuAtTheEnergyStep();
    ASSERT_FALSE(HasFatalFailure());
    WaitStepInTheMenu();
    UIRewardDlg* reward = WaitForTheReward();
    ASSERT_TRUE(reward);
    Escape();
    Run(60);
    EXPECT_EQ(reward->VisibilityState(), tarn::ui::VisibilityState::Shown) << "the back key does not close it";
    EXPECT_EQ(step(), "SecondRoomWaitComplete");
    // Read with the popup already up, so the difference after the claim is the grant's 10000
    // alone.
    const int coins = hub().Properties().Coin();
    host::GameObject* claim = StepButton("BtnClaim");
    ASSERT_TRUE(claim);
    Tap(claim);
    EXPECT_TRUE(hub().Tutorial().IsFinishBigStep(Big::SecondRoom));
    // Only Hidden is ruled out, so the popup may still be shown or be on its way out at this
    // point.
    EXPECT_NE(reward->VisibilityState(), tarn::ui::VisibilityState::Hidden) << "recorded before the popup has gone";
    Run(2);  // the save's write lands
    EXPECT_NE(SaveText("TutorialModel").find("\"SecondRoom\":true"), std::string::npos);
    EXPECT_EQ(hub().Properties().Coin(), coins + 10000);
    Run(60);
    EXPECT_EQ(manager->CurrentStep(), nullptr);
}

TEST_F(TutorialSecondRoomSteps, ARefusedGrantRecordsNothingAndTheStageStaysOpen) {
    OpenMenuAtTheEnergyStep();
    ASSERT_FALSE(HasFatalFailure());
    WaitStepInTheMenu();
    UIRewardDlg* reward = WaitForTheReward();
    ASSERT_TRUE(reward);
    // Changed once the popup is up, so the opening goes the usual way and only the claim meets the
    // bad list.
    reward->CurrentParam()->ListItems = {QLXItem("1", 0)};  // a list the hub would refuse
    Tap(StepButton("BtnClaim"));
    // The same second in which a granted reward ends the stage, so a step that is still current
    // has really not moved on.
    Run(60);
    EXPECT_FALSE(hub().Tutorial().IsFinishBigStep(Big::SecondRoom));
    EXPECT_EQ(step(), "SecondRoomWaitComplete") << "no Next";
    EXPECT_EQ(LogCount("UIRewardDlg: the reward could not be granted"), 1);
}

}  // namespace
}  // namespace velmo
