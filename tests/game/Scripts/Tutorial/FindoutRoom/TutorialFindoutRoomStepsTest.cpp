// The find-out room's steps at their edges, in the real menu and room scenes of a player who has finished
// the basic tutorial: wrong taps while the clock stands, a guided find without its tray item or without a
// wanted silhouette, the hint step without its room, and the room left by the back key at the clock lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomBedTap.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomHint.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomWaitComplete.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomWaitHintFinish.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "tests/game/Scripts/Tutorial/FindoutRoom/FindoutRoomFixture.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;
constexpr int kBed = TutorialFindoutRoomBuilder::kBedIndex;
constexpr int kHinted = TutorialFindoutRoomBuilder::kHintedFindIndex;

class TutorialFindoutRoomSteps : public testing::FindoutRoomFixture {
protected:
    template <class Behaviour>
    Behaviour* StepBehaviour(const std::string& key) const {
        TutorialStep* s = manager->GetStep(key);
        return s ? s->GetComponent<Behaviour>() : nullptr;
    }
};

TEST_F(TutorialFindoutRoomSteps, WrongTapsDuringTheGuidedFindAreMarkedButCostNoTime) {
    OpenTheFindoutRoom();
    ASSERT_FALSE(HasFatalFailure());
    FillShadowGameTimer* timer = linker()->TimerController.Get();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapEntry(kHinted, kBed));
    }
    EXPECT_EQ(game()->FillCount, 0);
    EXPECT_EQ(game()->FailCounter(), 0);
    Run(60);
    EXPECT_EQ(timer->TimeLeft(), 120);
    EXPECT_EQ(step(), "FindoutRoomBedTap");
}

// The bed tap's tray position out of the tray: no hint, no hand, every wanted item findable.
class TutorialFindoutRoomBedOutOfTheTray : public TutorialFindoutRoomSteps {
protected:
    void SetUp() override {
        TutorialFindoutRoomSteps::SetUp();
        StepBehaviour<TutStepFindoutRoomBedTap>("FindoutRoomBedTap")->_itemIndex = 7;
    }
};

TEST_F(TutorialFindoutRoomBedOutOfTheTray, LeavesNoHintOrHandTheFindOpenAndEndsOnTheNextFind) {
    OpenTheFindoutRoom();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LogCount("TutStepFindoutRoomFind: no tray item shown at 7"), 1);
    EXPECT_TRUE(linker()->HintController->HintedFindout().empty());
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(game()->LockedQLX());
    ASSERT_TRUE(TapEntry(kHinted, kBed));  // not the bed, and still a find
    EXPECT_EQ(game()->FillCount, 1);
    EXPECT_TRUE(WaitForStep("FindoutRoomHint"));
}

// The hinted find pointed at the bed, found already: no silhouette is wanted for it.
class TutorialFindoutRoomHintedFindFoundAlready : public TutorialFindoutRoomSteps {
protected:
    void SetUp() override {
        TutorialFindoutRoomSteps::SetUp();
        StepBehaviour<TutStepFindoutRoomWaitHintFinish>(TutorialFindoutRoomBuilder::kHintedFindStep)->_itemIndex = kBed;
    }
};

TEST_F(TutorialFindoutRoomHintedFindFoundAlready, LeavesTheFindOpenWithOneLineAndEndsOnTheNextFind) {
    OpenTheFindoutRoom();
    ASSERT_FALSE(HasFatalFailure());
    ToTheHintedFind();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LogCount("is not wanted in the room"), 1);
    EXPECT_FALSE(game()->LockedQLX()) << "not the found bed's lock";
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(TapEntry(kHinted));
    EXPECT_EQ(game()->FillCount, 2);
    EXPECT_TRUE(WaitForStep("FindoutRoomTime"));
}

TEST_F(TutorialFindoutRoomSteps, TheHintStepWithoutItsRoomSaysSoOnceAndMovesOn) {
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    manager->ShowStep("FindoutRoomHint");
    StepBehaviour<TutStepFindoutRoomHint>("FindoutRoomHint")->OnFindoutRoomHintClick();
    EXPECT_EQ(LogCount("TutStepFindoutRoomHint: no tutorial room"), 1);
    EXPECT_EQ(step(), TutorialFindoutRoomBuilder::kHintedFindStep);
    Run(60);
    EXPECT_EQ(LogCount("TutStepFindoutRoomFind: no tutorial room"), 1);
}

TEST_F(TutorialFindoutRoomSteps, LeavingTheRoomAtTheClockLessonHandsTheMenuToTheRewardStep) {
    OpenTheFindoutRoom();
    ASSERT_FALSE(HasFatalFailure());
    ToTheHintedFind();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TapEntry(kHinted));
    ASSERT_TRUE(WaitForStep("FindoutRoomTime"));
    Escape();  // the leave question
    Run(30);
    auto* box = PopupNamed<tarn::ui::UIMessageBox>("MessageBox");
    ASSERT_TRUE(box && box->VisibilityState() != tarn::ui::VisibilityState::Hidden);
    box->OnOKClick();
    for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    Run(5);
    EXPECT_EQ(step(), "FindoutRoomWaitComplete") << "no clock lesson over the menu";
    EXPECT_FALSE(manager->Overlay->gameObject()->activeSelf());
    EXPECT_EQ(LogCount("TutStepFindoutRoomTimer: no tutorial room; its clock is not started"), 1);
    ShowMenuView("Room");
    UIRewardDlg* reward = WaitForTheReward(120);
    ASSERT_TRUE(reward) << "a room left early ends the lesson as its time-out does";
    TapStepButton("BtnClaim");
    EXPECT_TRUE(hub().Tutorial().IsFindoutTutorialFinished());
}

}  // namespace
}  // namespace velmo
