// Stage FindoutRoom played as a player who has finished the basic tutorial does, headless over the shipped
// tables and bundles: the find-out tab's free card, the bed found by a guided tap, the hint button, the
// hinted find, the clock lesson, the room found to its win, the find-out cards, the menu and the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomTimer.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "tests/game/Scripts/Tutorial/FindoutRoom/FindoutRoomFixture.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;
using View = UIRoomViewManager::RoomViewType;
constexpr int kBed = TutorialFindoutRoomBuilder::kBedIndex;
constexpr int kHinted = TutorialFindoutRoomBuilder::kHintedFindIndex;

class TutorialFindoutRoomFlow : public testing::FindoutRoomFixture {
protected:
    bool Shown(const host::Ref<host::Button>& button) const { return button && button->gameObject()->activeSelf(); }
    const UIViewRoomPlay::Widgets& buttons() const { return linker()->ViewRoomPlay->widgets(); }
    int StoredTutorialVersion() {
        const std::string text = SaveText("TutorialModel");
        const auto at = text.find("\"Version\":");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 10));
    }
};

TEST_F(TutorialFindoutRoomFlow, TheFreeCardTheGuidedFindsTheClockTheRoomAndTheRewardEndTheStage) {
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    const int energy = hub().Energy().Energy();
    const int gems = hub().Properties().Gem();
    PlayTheFindoutCard();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(linker());
    EXPECT_EQ(hub().Energy().Energy(), energy) << "the tutorial's card is free";
    ASSERT_EQ(step(), "FindoutRoomBedTap");
    FillShadowGameTimer* timer = linker()->TimerController.Get();
    Run(60);  // the set-up's half second and the hand's delay

    // The bed, hinted and locked, the hand on it; the view's buttons away.
    const UIDecoScrollItem::InfoPtr bed = Entry(kBed);
    ASSERT_TRUE(game()->LockedQLX());
    EXPECT_EQ(game()->LockedQLX()->Id, bed->Id);
    EXPECT_EQ(linker()->HintController->HintedFindout(), std::vector<UIDecoScrollItem::InfoPtr>{bed});
    EXPECT_TRUE(HandShown());
    for (const auto* hidden : {&buttons().btnBack, &buttons().btnRotateLeft, &buttons().btnRotateRight,
                               &buttons().btnHelpFindout, &buttons().btnHint})
        EXPECT_FALSE(Shown(*hidden));
    EXPECT_FALSE(BackButtonController::Instance()->CanBack);
    // Another wanted item is no find while the bed is asked for.
    ASSERT_TRUE(TapEntry(kHinted, kBed));
    EXPECT_EQ(game()->FillCount, 0);
    EXPECT_EQ(step(), "FindoutRoomBedTap");
    EXPECT_EQ(timer->TimeLeft(), 120) << "a wrong tap costs nothing while the clock stands";
    ASSERT_TRUE(TapEntry(kBed));
    EXPECT_EQ(game()->FillCount, 1);
    ASSERT_TRUE(WaitForStep("FindoutRoomHint"));
    EXPECT_FALSE(HandShown());

    // The hint button, then the hinted find.
    TapStepButton("Hint");
    ASSERT_TRUE(WaitForStep(TutorialFindoutRoomBuilder::kHintedFindStep));
    EXPECT_TRUE(Shown(buttons().btnHint));
    const UIDecoScrollItem::InfoPtr hinted = Entry(kHinted);
    EXPECT_EQ(game()->LockedQLX()->Id, hinted->Id) << "at once";
    Run(60);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(tray()->LstInfos.size(), 4u) << "the found bed keeps its place";
    ASSERT_TRUE(TapEntry(kHinted));
    EXPECT_EQ(game()->FillCount, 2);

    // The clock lesson: the room's time-out, nothing counted until the player starts.
    ASSERT_TRUE(WaitForStep("FindoutRoomTime"));
    auto* lesson = manager->GetStep("FindoutRoomTime")->GetComponent<TutStepFindoutRoomTimer>();
    EXPECT_EQ(lesson->_txtTime->text(), "02:00");
    EXPECT_TRUE(BackButtonController::Instance()->CanBack);
    Run(3 * 60);
    EXPECT_EQ(timer->TimeLeft(), 120);
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_FALSE(timer->display().objTimer->activeSelf());
    TapStepButton("Start");
    ASSERT_TRUE(WaitForStep("FindoutRoomWaitComplete"));
    EXPECT_TRUE(timer->IsPlaying());
    EXPECT_TRUE(timer->display().objTimer->activeSelf());
    EXPECT_FALSE(game()->LockedQLX()) << "every wanted item may be found";

    // The room alone to its win, then the cards and the menu.
    for (int guard = 0; guard < 10 && !game()->IsWinGame(); ++guard) {
        int next = -1;
        for (int i = 0; i < static_cast<int>(tray()->LstInfos.size()) && next < 0; ++i)
            if (!Entry(i)->isFound) next = i;
        ASSERT_GE(next, 0);
        ASSERT_TRUE(TapEntry(next)) << "no point over entry " << next;
    }
    ASSERT_TRUE(game()->IsWinGame());
    for (int i = 0; i < 600 && !RoomViewShown(View::RoomCards); ++i) {
        if (host::GameObject* next = StepButton("BtnContinue", 1); next && !RoomViewShown(View::RoomCards)) Tap(next);
        Run(1);
    }
    ASSERT_TRUE(RoomViewShown(View::RoomCards));
    Run(60);
    TapStepButton("Tap");
    TapStepButton("BtnClaim");
    for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    finished.clear();
    EXPECT_EQ(step(), "FindoutRoomWaitComplete") << "the step came along";
    EXPECT_FALSE(hub().Tutorial().IsFindoutTutorialFinished()) << "the room's win records nothing";

    // Back on the Challenge view: the reward waits for the Room view.
    Run(3 * 60);
    EXPECT_FALSE(WaitForTheReward(1));
    ShowMenuView("Room");
    UIRewardDlg* reward = WaitForTheReward(120);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->CurrentParam()->AnalyticSource, "TutorialReward");
    Escape();
    Run(60);
    EXPECT_EQ(reward->VisibilityState(), tarn::ui::VisibilityState::Shown) << "the back key does not close it";
    const int before = hub().Properties().Coin();
    const int version = StoredTutorialVersion();
    TapStepButton("BtnClaim");
    EXPECT_TRUE(hub().Tutorial().IsFindoutTutorialFinished()) << "recorded at the grant";
    EXPECT_NE(reward->VisibilityState(), tarn::ui::VisibilityState::Hidden);
    Run(60);
    EXPECT_EQ(hub().Properties().Coin(), before + 10000);
    EXPECT_GE(hub().Properties().Gem(), gems + 10);
    EXPECT_NE(SaveText("TutorialModel").find("\"FindoutRoom\":true"), std::string::npos);
    EXPECT_EQ(StoredTutorialVersion(), version + 1) << "saved once";
    EXPECT_EQ(manager->CurrentStep(), nullptr) << "the stage ended";
    Run(5 * 60);
    EXPECT_EQ(hub().Properties().Coin(), before + 10000) << "granted once";

    // The next find-out card charges its energy.
    const int now = hub().Energy().Energy();
    PlayTheFindoutCard();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(hub().Energy().Energy(), now - hub().Findout().GetEnergyCost(hub().Findout().GetCurrentFindoutIndex()));
    EXPECT_EQ(manager->CurrentStep(), nullptr) << "no tutorial";
    EXPECT_FALSE(linker());
}

}  // namespace
}  // namespace velmo
