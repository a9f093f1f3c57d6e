// The first room's steps at their edges, in the real room of a new player: the drag step's hand, the
// free play's idle hints and skips, and the reward step's wait for the result popup.
#include <gtest/gtest.h>

#include <memory>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomDragItem.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomTapReward.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomWaitComplete.h"
#include "game/Scripts/Tutorial/FirstRoom/TutorialFirstRoomBuilder.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "tests/game/Scripts/Tutorial/FirstRoom/FirstRoomFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

// Drives the real room to a chosen step and checks that step's hand, idle count, skip lock or
// reward button. The drag test plays the first step as a new player meets it; the others jump
// ahead with ShowStep, so no item has been placed when they begin.
class TutorialFirstRoomSteps : public testing::FirstRoomFixture {
protected:
    bool HandOn() const { return manager->Hand->gameObject()->activeSelf(); }
    // Straight to the free play, with the hints counted.
    void FreePlay() {
        PlayFirstRoom();
        linker()->HintController->OnShowHintEvent.Subscribe(linker(), [this](const QLXDecoShadow&) { ++hints; });
        manager->ShowStep("FirstRoomWaitComplete");
        wait = manager->GetStep("FirstRoomWaitComplete")->GetComponent<TutStepFirstRoomWaitComplete>();
        ASSERT_TRUE(wait);
        // ItemPoint gives nothing for an item out of the tray's view, so the tray is put at its
        // start for tests that drag item 0.
        tray()->JumpToIndex(0);
        Run(2);
    }
    // Waits are written as frames: 5 * kSecond is 300 calls of one frame.
    static constexpr int kSecond = 60;  // frames

    int hints = 0;
    // Null until FreePlay has run.
    TutStepFirstRoomWaitComplete* wait = nullptr;
};

TEST_F(TutorialFirstRoomSteps, DraggingHidesTheHandAndLettingGoAwayFromTheSilhouetteShowsItAgain) {
    PlayFirstRoom();
    ASSERT_EQ(step(), "FirstRoomMoveBed");
    EXPECT_TRUE(HandOn());
    const std::optional<host::Vector2> bed = ItemPoint(TutorialFirstRoomBuilder::kBedIndex);
    ASSERT_TRUE(bed);
    const auto* drag = manager->GetStep("FirstRoomMoveBed")->GetComponent<TutStepFirstRoomDragItem>();
    // The tolerance of 2 around bed->x + 1 accepts a start from 1 left of the item's centre to 3
    // right of it.
    EXPECT_NEAR(drag->_handFromPos.x, bed->x + 1, 2) << "the hand starts on the bed";
    EXPECT_NEAR(drag->_handFromPos.y, bed->y, 2);
    const host::Vector2 away{270, 760};  // the open wall above the room
    // With release false DragItem returns before its Up, so the finger is still down for the next
    // check and the test must lift it itself.
    DragItem(*bed, away, false);
    EXPECT_FALSE(HandOn()) << "hidden while the item is carried";
    Touch(&host::GestureScript::Up, away);
    Run(30);
    EXPECT_TRUE(HandOn()) << "back on its path";
    EXPECT_EQ(step(), "FirstRoomMoveBed");
    // The failed drop left the step current and the bed in the tray, so the same drag can be made
    // again, this time to its end.
    DragOntoSilhouette(TutorialFirstRoomBuilder::kBedIndex);
    EXPECT_TRUE(WaitForStep("FirstRoomRotate"));
}

TEST_F(TutorialFirstRoomSteps, FiveIdleSecondsHintTheFirstSilhouetteOnceAndAPlacementStartsTheCountAgain) {
    FreePlay();
    // 280 frames, plus the two FreePlay ran, stay short of the 300 that make 5 s; the next 60 go
    // past it.
    Run(5 * kSecond - 20);
    EXPECT_EQ(hints, 0);
    Run(kSecond);  // each tenth waits for a whole frame
    EXPECT_EQ(hints, 1) << "after 5 s";
    // 720 frames would hold two more full counts of 5 s, so a repeated hint would show here.
    Run(12 * kSecond);
    EXPECT_EQ(hints, 1) << "a hinted silhouette is not hinted again";

    Run(3 * kSecond);  // the count is part way up again
    DragOntoSilhouette(0);
    EXPECT_EQ(step(), "FirstRoomWaitComplete") << "not the last placement";
    // Only three frames run after the finger lifts, about 0.05 s, so a restarted count is still
    // well under 0.2 while one carried over would be near 3 s.
    EXPECT_LT(wait->_idleTimeCount, 0.2f) << "the count starts again";
    const int before = hints;
    // 3 s before the drag and 4 s after it make 7 s, enough for a hint had the placement not reset
    // the count.
    Run(4 * kSecond);
    EXPECT_EQ(hints, before) << "5 s counted from the placement";
}

TEST_F(TutorialFirstRoomSteps, ASecondSkipWhileTheFirstIsPlacingIsIgnored) {
    FreePlay();
    const std::size_t left = game()->ListDecoShadows().size();
    wait->Skip();
    EXPECT_TRUE(wait->_lockSkip);
    // Called in the same frame as the first, with the lock still held. Starting from 10
    // silhouettes, 9 must remain afterwards, not 8.
    wait->Skip();
    for (int i = 0; i < 5 * kSecond && wait->_lockSkip; ++i) Run(1);
    Run(10);
    EXPECT_EQ(game()->ListDecoShadows().size(), left - 1);
    wait->Skip();  // once placed, a skip places the next
    for (int i = 0; i < 5 * kSecond && wait->_lockSkip; ++i) Run(1);
    EXPECT_EQ(game()->ListDecoShadows().size(), left - 2);
}

TEST_F(TutorialFirstRoomSteps, TheRewardButtonWaitsForTheShownPopupWhoseOwnRewardsStayHidden) {
    PlayFirstRoom();
    manager->ShowStep("FirstRoomTapReward");
    auto* reward = manager->GetStep("FirstRoomTapReward")->GetComponent<TutStepFirstRoomTapReward>();
    ASSERT_TRUE(reward);
    host::GameObject* claim = reward->_objBtnReward.Get();
    Run(10);
    EXPECT_FALSE(claim->activeSelf()) << "no popup yet";
    const int coins = PlayerDatabase::Instance()->Properties().Coin();
    // The handler is called directly because the button is inactive and cannot be tapped yet.
    reward->OnFirstRoomTapRewardClick();
    EXPECT_EQ(PlayerDatabase::Instance()->Properties().Coin(), coins) << "a tap before the popup does nothing";

    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->RoomId = 101000;
    tarn::ui::UIManager::ShowPopup(UIRoomResultDlg::kPopupName, param);
    auto* popup = PopupNamed<UIRoomResultDlg>(UIRoomResultDlg::kPopupName);
    ASSERT_TRUE(popup);
    bool early = false;
    for (int i = 0; i < 120 && popup->VisibilityState() != tarn::ui::VisibilityState::Shown; ++i) {
        // Sampled before each frame while the popup is not yet Shown, so one early appearance is
        // remembered even if the button goes off again.
        early |= claim->activeSelf();
        Run(1);
    }
    EXPECT_FALSE(early) << "on before the popup was shown";
    // A few frames for the step to notice the shown popup and turn its button on.
    Run(8);
    EXPECT_TRUE(claim->activeSelf());
    for (host::Button* own : {popup->GetButtonReward(), popup->GetButtonAdsReward(), popup->GetButtonVoucherReward()})
        EXPECT_EQ(own->transform()->localScale().x, 0.0f) << own->gameObject()->name();
    EXPECT_FALSE(popup->GetObjReward()->activeSelf());
    EXPECT_NE(claim->GetComponentInChildren<host::Text>(true)->text(), "") << "the claim's coins";
}

}  // namespace
}  // namespace velmo
