// From the last fill to the menu: what the win records at once, what the completion view shows and sends,
// where Continue and Share lead, and what the result popup's claims pay, for each kind of room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Room/RoomWinFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

using Kind = RoomWinRecorder::RoomKind;
using Tab = UISceneMenu::MenuTab;

// Adds two things to the shared win fixture: analytics is started before any play, so the tests
// can read the events sent, and a subscription counts how often a room completion is raised.
class UIViewRoomCompletedTest : public testing::RoomWinFixture {
protected:
    UIViewRoomCompletedTest() {
        StartAnalytics();
        hub->Room().ActionOnCompleteRoom.Subscribe(uiRoot, [this](int, int, int) { ++completions; });
    }
    // Room 100000 at 40 s pays 500 - 2.5 x 40 coins.
    static constexpr int kCoinsAt40 = 400;
    // Runs over the whole test. Where a test completes a room during its own setup, it has to
    // compare with a value read after that setup.
    int completions = 0;
};

TEST_F(UIViewRoomCompletedTest, AFirstCompletionIsRecordedAtTheWinAndItsX1ClaimPaysAtThePress) {
    // Read before the play, so every later comparison measures the whole gain of the win and the
    // claim together.
    const int coins = Coins();
    PlayRoom(kRoom, 40);
    Win();
    EXPECT_TRUE(hub->Room().IsCompletedRoom(kRoom)) << "recorded before the player pressed anything";
    EXPECT_EQ(hub->Room().GetCompletedTime(kRoom), 40);
    EXPECT_TRUE(hub->Room().IsNeverGetCompletedBonus(kRoom));
    EXPECT_EQ(completions, 1);

    ASSERT_TRUE(CompletionShown());
    // The win has already stored 40 as the completed time, as checked above. Comparing the play
    // with that stored value would find no improvement, so the view has to judge by what held
    // before the play.
    EXPECT_TRUE(completed->IsBetterTime()) << "no best time yet";
    EXPECT_TRUE(completed->HighScore()->gameObject()->activeInHierarchy());
    EXPECT_EQ(completed->TitleBar()->VisibilityState, tarn::ui::VisibilityState::Shown);
    EXPECT_EQ(completed->Buttons()->VisibilityState, tarn::ui::VisibilityState::Shown);
    EXPECT_EQ(Events("level_end"), std::vector<std::string>{
                                       "UmCustomEvent(level_end,{\"level\":\"1\",\"level_mode\":\"main\",\"success\":\"true\"})"});
    EXPECT_EQ(Events("high_score"), std::vector<std::string>{"UmCustomEvent(high_score,{\"id\":\"100000\",\"value\":\"40\"})"});
    UIItem* share = completed->ShareRewardItem();
    EXPECT_TRUE(share->gameObject()->activeSelf());
    EXPECT_EQ(share->ItemInfo()->Count, 100);

    Continue();
    auto result = ResultShown();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Mode, UIRoomResultDlg::ShowMode::RoomResult);
    EXPECT_EQ(result->RoomId, kRoom);
    EXPECT_EQ(result->CompletedTime, 40);
    ASSERT_TRUE(result->Won);
    EXPECT_FALSE(result->Won->WasCompleted) << "the popup reads what held before the play";
    EXPECT_EQ(dlg()->AdsBonusRewardRatio(), 3);

    // A play of 40 s is worth 500 - 2.5 x 40 = 400 coins. The first press uses up the claim for
    // both buttons, so neither the repeated plain press nor the multiplied one after it may change
    // the balance or send another event.
    dlg()->OnGetRewardClick();
    EXPECT_EQ(Coins(), coins + kCoinsAt40) << "paid at the press, not when the fly-in lands";
    dlg()->OnGetRewardClick();
    dlg()->OnGetAdsRewardClick();
    EXPECT_EQ(Coins(), coins + kCoinsAt40) << "one claim per show";
    EXPECT_EQ(Events("reward_room"), std::vector<std::string>{"UmCustomEvent(reward_room,{\"id\":\"100000\",\"type\":\"isAds: False\"})"});
    FinishClaim();
    // The menu opens on the Room tab aimed at the room just played, and this is read only after
    // the claim has run to its end.
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Room);
    EXPECT_EQ(menuParam->TargetRoomTypeId, kRoom);
    EXPECT_FALSE(menuParam->ShowPopupClaimTheme);
    EXPECT_TRUE(hub->Room().IsNeverGetCompletedBonus(kRoom)) << "x1 leaves the bonus open";
    EXPECT_EQ(completions, 1) << "the completion is raised once";
}

TEST_F(UIViewRoomCompletedTest, AMultipliedClaimTakesSixVouchersPaysThreeTimesAndSetsTheBonus) {
    // One more than the price, so the remainder shows the exact cost: 7 - 6 = 1.
    SetVouchers(7);
    const int coins = Coins();
    PlayRoom(kRoom, 40);
    Win();
    Continue();
    ASSERT_TRUE(ResultShown());
    dlg()->OnGetAdsRewardClick();
    EXPECT_EQ(hub->Properties().Voucher(), 1);
    // Measured from before the play, 3 x 400 = 1200 is the total for this room, not an amount
    // added on top of a separate 400.
    EXPECT_EQ(Coins(), coins + 3 * kCoinsAt40);
    // Here the multiplied claim differs from the plain one, which leaves this flag true. The lines
    // after it check that the claim neither changes the recorded time nor raises the completion
    // again.
    EXPECT_FALSE(hub->Room().IsNeverGetCompletedBonus(kRoom));
    EXPECT_EQ(hub->Room().GetCompletedTime(kRoom), 40);
    EXPECT_EQ(completions, 1);
    FinishClaim();
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Room);
}

TEST_F(UIViewRoomCompletedTest, WithoutSixVouchersTheMultipliedClaimAlertsOffersVouchersAndKeepsTheClaim) {
    // One voucher short of the price. The refused press must take nothing, not even the five that
    // are there.
    SetVouchers(5);
    const int coins = Coins();
    PlayRoom(kRoom, 40);
    Win();
    Continue();
    ASSERT_TRUE(ResultShown());
    dlg()->OnGetAdsRewardClick();
    Frames(2);
    EXPECT_EQ(hub->Properties().Voucher(), 5);
    EXPECT_EQ(Coins(), coins + kCoinsAt40) << "the win paid the first completion, nothing more";
    EXPECT_EQ(testing::RecordingVoucherPopup::shows, 1);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Error: Not enough Vouchers"});
    // A refused press does not count as the one claim of this showing, so the player can still
    // take the plain reward.
    EXPECT_TRUE(dlg()->CanGetReward());
    dlg()->OnGetRewardClick();
    EXPECT_EQ(Coins(), coins + kCoinsAt40) << "the plain claim only shows what the win paid";
}

TEST_F(UIViewRoomCompletedTest, AReplayKeepsOrImprovesTheBestTimeAndGoesBackToTheRoomWithoutPaying) {
    struct Case {
        int play;
        bool better;
        int best;
    };
    // Both plays run against a best time of 50. A play of 30 s beats it and replaces it; one of 70
    // s does not, so 50 stays, the high score mark stays hidden and no high_score event is sent.
    for (const Case c : {Case{30, true, 30}, Case{70, false, 50}}) {
        SCOPED_TRACE(c.play);
        // Brings both passes to the same start. In the first the room is not yet completed and is
        // completed at 50; in the second it already is, with the 30 left by the first pass, and is
        // set back to 50.
        hub->Room().UpdateCompletedRoomTime(kRoom, 50);
        if (!hub->Room().IsCompletedRoom(kRoom)) hub->Room().CompleteRoom(kRoom, 50, false, true);
        hub->Room().UpdateCompletedRoomTime(kRoom, 50);
        // Read after the setup, since completing the room there may raise a completion and pay
        // coins that do not belong to the play under test.
        const int before = completions;
        const int coins = Coins();
        // Cleared so that a menu request left by the previous pass cannot satisfy the check below.
        menuParam.reset();
        PlayRoom(kRoom, c.play);
        Win();
        EXPECT_EQ(hub->Room().GetCompletedTime(kRoom), c.best);
        EXPECT_EQ(completed->IsBetterTime(), c.better);
        EXPECT_EQ(completed->HighScore()->gameObject()->activeInHierarchy(), c.better);
        EXPECT_EQ(Events("high_score").size(), c.better ? 1u : 0u);
        Continue();
        EXPECT_FALSE(ResultShown());
        ASSERT_TRUE(menuParam);
        EXPECT_EQ(menuParam->MenuTab, Tab::Room);
        EXPECT_EQ(menuParam->TargetRoomTypeId, kRoom);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(completions, before) << "no second completion";
        // The first pass sent a high_score event and the second expects none, so the recorded
        // calls must not carry over.
        channel->calls.clear();
    }
}

TEST_F(UIViewRoomCompletedTest, AChallengeRoomRecordsItsTimeAndCompletionAtTheWinAndClaimsByItsRow) {
    // Taken from the current challenge list rather than written as a number, so the test uses a
    // room that is on offer.
    const int id = hub->Challenge().GetCurrentListRoomChallenge().at(0).ID;
    const int coins = Coins();
    PlayRoom(id, 30);
    Win();
    EXPECT_TRUE(hub->Challenge().CheckRoomCompleted(id));
    EXPECT_EQ(hub->Challenge().GetCompletedTime(id), 30);
    EXPECT_EQ(completed->Played().Kind, Kind::Challenge);
    EXPECT_EQ(Events("level_end"),
              std::vector<std::string>{"UmCustomEvent(level_end,{\"level\":\"" + std::to_string(id) +
                                       "\",\"level_mode\":\"challenge\",\"success\":\"true\"})"});
    EXPECT_EQ(completed->ShareRewardItem()->ItemInfo()->Count, 100);
    Continue();
    ASSERT_TRUE(ResultShown());
    // Set to exactly the price, and only once the popup is up. The claim still goes through, so
    // the vouchers are counted at the press and not when the popup opens.
    SetVouchers(6);
    // For 30 s a row gives 200 - 60 = 140, so the gain is 420. The floor of 50 would take over
    // from 75 s on, where 200 - 150 reaches it.
    dlg()->OnGetAdsRewardClick();
    // The pool rows pay max(50, 200 - 30 x 2), three times.
    EXPECT_EQ(Coins(), coins + 3 * 140);
    EXPECT_TRUE(hub->Challenge().GetRoomData(id)->IsGetBonusCompleted);
    FinishClaim();
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Challenge);

    // The second play of the same challenge skips the popup and leads to the Room tab, not the
    // Challenge tab. Its time is still recorded: 20 s replaces the 30 s of the first play.
    menuParam.reset();
    PlayRoom(id, 20);
    Win();
    Continue();
    EXPECT_FALSE(ResultShown()) << "completed today: straight back";
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Room);
    EXPECT_EQ(hub->Challenge().GetCompletedTime(id), 20);
}

TEST_F(UIViewRoomCompletedTest, TheFirstShareOfARoomPaysAHundredOnceAndLeadsOn) {
    // The room is completed beforehand at 50 s, so each play of 60 s is a slower replay that earns
    // nothing itself. Any coins that appear can only come from the share.
    hub->Room().CompleteRoom(kRoom, 50, true, true);
    // The first pass expects the 100 coins, and the second, on the same room, expects nothing and
    // a hidden reward item. The success alert is expected both times, because sharing still works
    // when it no longer pays.
    for (int expected : {100, 0}) {
        SCOPED_TRACE(expected);
        const int coins = Coins();
        PlayRoom(kRoom, 60);
        Win();
        EXPECT_EQ(completed->ShareRewardItem()->gameObject()->activeSelf(), expected > 0);
        menuParam.reset();
        completed->OnShareClick();
        completed->OnShareClick();  // a second tap while the picture is taken
        Frames(2);
        EXPECT_EQ(Coins(), coins + expected) << "granted with the share that counted it";
        EXPECT_EQ(Alerts().back(), "Normal: Success");
        Wait(0.3f);
        RunChange();
        ASSERT_TRUE(menuParam) << "the share's continue leads back";
        // Compared again after the scene change, to show that leaving the room does not pay the
        // share a second time.
        EXPECT_EQ(Coins(), coins + expected);
    }
}

TEST_F(UIViewRoomCompletedTest, AWonderIsCompletedAtTheWinAndContinueOpensItsRewardInTheMenu) {
    Play(UISceneRoom::Param(*ConfigManager::ConfigWonder().GetById(300000)), 95);
    Win();
    // Checked before any button is pressed, so the wonder must have been stored by the win itself.
    ASSERT_TRUE(hub->Wonder().GetWonderClone(300000));
    EXPECT_EQ(completed->Played().Kind, Kind::Wonder);
    EXPECT_FALSE(completed->ShareRewardItem()->gameObject()->activeSelf()) << "a wonder's share pays nothing";
    EXPECT_EQ(Events("complete_wonder"),
              std::vector<std::string>{"UmCustomEvent(complete_wonder,{\"id\":\"300000\",\"context\":\"95\"})"});
    const int coins = Coins();
    completed->OnShareClick();
    Wait(0.3f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(menuParam) << "a wonder's share does not move on";
    // The share before this has not used up the next step, so Continue still works and is what
    // carries the reward to the menu.
    Continue();
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Wonder);
    EXPECT_TRUE(menuParam->ShowRewardInstant);
    EXPECT_EQ(menuParam->IDWonder, 300000);
    EXPECT_EQ(menuParam->LstReward, "2_20;");
}

TEST_F(UIViewRoomCompletedTest, AFindoutWinRecordsNothingHereAndShowsTheCards) {
    PlayRoom(120000, 20);
    // Enters the room a second time with a Param whose third argument is true, then does the steps
    // up to play by hand: resume, init, 20 s off the clock. The old scene reference is dropped
    // first, so the calls after the change reach the new scene.
    scene.Reset();
    sceneManager->ChangeScene("scene_room", "tip", UISceneRoom::Param(120000, "{}", true));
    RunChange();
    scene->OnClickResumeGame();
    game->Init({}, false);
    timer->ReduceTimeLeft(20);
    // Read just before the win and compared twice: unchanged while the completion view is up, one
    // higher once the cards have taken over. Recording in both places would move the player two
    // levels.
    const int level = hub->Findout().GetCurrentLevel();
    Win();
    EXPECT_EQ(completed->Played().Kind, Kind::Findout);
    EXPECT_EQ(hub->Findout().GetCurrentLevel(), level) << "the card view records it";
    EXPECT_FALSE(completed->ShareRewardItem()->gameObject()->activeSelf());
    EXPECT_EQ(Events("win_findout").size(), 1u);
    const int coins = Coins();
    // Unlike a wonder's share, this one also moves on, so the cards appear without a press on
    // Continue.
    completed->OnShareClick();
    Wait(0.5f);
    EXPECT_EQ(Coins(), coins) << "a find-out share counts nothing";
    ASSERT_TRUE(cards);
    EXPECT_NE(cards->VisibilityState(), tarn::ui::VisibilityState::Hidden) << "on to the cards";
    EXPECT_EQ(hub->Findout().GetCurrentLevel(), level + 1) << "recorded by the cards";
    EXPECT_FALSE(ResultShown());
}

TEST_F(UIViewRoomCompletedTest, ContinueActsOnceAndAViewShownAgainForThePlaySendsNothingTwice) {
    PlayRoom(kRoom, 40);
    Win();
    // Three presses compete for one next step: two on Continue and one on Share. Whichever comes
    // first must shut out the others.
    completed->OnContinueClick();
    completed->OnContinueClick();
    completed->OnShareClick();
    Wait(0.3f);
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(dlg()->CurrentParam()->HintCount, hint->ShadowHintCount());
    // Closing the popup is what would expose a doubled step, since a second popup could come up
    // once the first was gone. Nothing may be showing after the wait.
    dlg()->Hide(true);
    Wait(0.3f);
    EXPECT_FALSE(Shown()) << "the next step ran once";

    // Shows the view again for the same play, as if it had been reopened. The wait leaves time for
    // its reveal before the events are counted, and each must still be there exactly once.
    UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomCompleted);
    Wait(1.2f);
    EXPECT_EQ(Events("level_end").size(), 1u);
    EXPECT_EQ(Events("high_score").size(), 1u);
    EXPECT_TRUE(completed->IsBetterTime()) << "the snapshot still says what held before the play";
}

TEST_F(UIViewRoomCompletedTest, TheBackKeyLeavesTheResultPopupWhereItIsUntilTheClaim) {
    PlayRoom(kRoom, 40);
    Win();
    Continue();
    ASSERT_TRUE(ResultShown());
    // The return value says the key was consumed, so nothing behind the popup should react to it.
    // The popup stays open with its claim unspent.
    EXPECT_TRUE(dlg()->OnBackClick()) << "the key is answered";
    Wait(0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(dlg()->CanGetReward());
}

// The win is recorded at once: the back key from the fireworks on never asks to leave the room. On the
// completion view it is Continue once the buttons show; on the result popup it closes nothing.
TEST_F(UIViewRoomCompletedTest, TheBackKeyOnAWonRoomNeverWarnsAndIsContinueOnceTheButtonsShow) {
    auto* backKey = host::GameObject::Create("Back Key")->AddComponent<BackButtonController>();
    // The handler is created before PlayRoom changes the scene, so it has to be kept across the
    // load or there would be nothing to receive the key.
    host::Object::DontDestroyOnLoad(backKey->gameObject());
    // One frame with the key down and one with it up, so every call counts as a fresh press and
    // not as a key still held.
    const auto escape = [this] {
        host::Input::InjectKey(host::KeyCode::Escape, true);
        Frame();
        host::Input::InjectKey(host::KeyCode::Escape, false);
        Frame();
    };
    // A box that is still animating in counts as shown too; checking only for Shown would miss a
    // warning that had just been raised. A box that was never created gives false.
    const auto prompt = [this] {
        const tarn::ui::UIPopup* box = popupManager()->GetPopup("MessageBox");
        return box && (box->VisibilityState() == tarn::ui::VisibilityState::Showing ||
                       box->VisibilityState() == tarn::ui::VisibilityState::Shown);
    };
    PlayRoom(kRoom, 40);
    // Starts the win directly instead of through Win(), so the key can be pressed before the
    // completion view is up.
    game->SetupWinGame();
    Frame();
    escape();  // under the fireworks
    EXPECT_FALSE(prompt());
    Wait(1.6f);
    ASSERT_TRUE(CompletionShown());
    completed->Buttons()->Hide(true);  // as before the reveal
    escape();
    EXPECT_FALSE(prompt());
    EXPECT_FALSE(ResultShown()) << "nothing to continue from before the buttons show";
    completed->Buttons()->Show();
    Wait(0.3f);
    escape();
    Wait(0.3f);
    EXPECT_FALSE(prompt());
    const auto result = ResultShown();
    ASSERT_TRUE(result) << "the key was Continue";
    EXPECT_EQ(result->Mode, UIRoomResultDlg::ShowMode::RoomResult);
    escape();
    Wait(0.3f);
    EXPECT_TRUE(ResultShown()) << "the result popup stays until a claim";
    EXPECT_FALSE(prompt());
}

// Every text the player reads on the completion view and the result popup: inside the 24 px margin and on
// a panel (an opaque image of the screen around it), never straight over the room.
TEST_F(UIViewRoomCompletedTest, EveryTextOfTheCompletionAndTheResultSitsOnAPanelInsideTheMargin) {
    // Tests every visible, non-empty text under the root. A text passes only if its whole
    // rectangle lies inside the margin and a single nearly opaque image covers all of it; two
    // images that each cover half do not count.
    const auto check = [](host::GameObject* root, const char* where) {
        int texts = 0;
        for (host::Text* text : root->GetComponentsInChildren<host::Text>(false)) {
            if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
            ++texts;
            const auto corners = static_cast<host::RectTransform*>(text->transform())->GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right, in world units that match
            // screen pixels here. On a 540 x 960 screen the text must lie within 24 to 516 across
            // and 24 to 936 up, with half a pixel allowed for rounding.
            const host::Rect r(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
            SCOPED_TRACE(std::string(where) + " \"" + text->text() + "\"");
            EXPECT_GE(r.xMin(), 24 - 0.5f);
            EXPECT_LE(r.xMax(), 540 - 24 + 0.5f);
            EXPECT_GE(r.yMin(), 24 - 0.5f);
            EXPECT_LE(r.yMax(), 960 - 24 + 0.5f);
            bool onPanel = false;
            for (const host::Image* image : root->GetComponentsInChildren<host::Image>(false)) {
                // Only the image's own colour is judged, so a faint overlay with alpha below 0.9
                // cannot stand in for a panel.
                if (onPanel || !image->enabled() || image->color().a < 0.9f) continue;
                const auto c = static_cast<host::RectTransform*>(image->transform())->GetWorldCorners();
                onPanel = c[0].x <= r.xMin() + 0.5f && c[0].y <= r.yMin() + 0.5f && c[2].x >= r.xMax() - 0.5f &&
                          c[2].y >= r.yMax() - 0.5f;
            }
            EXPECT_TRUE(onPanel) << "written over the room";
        }
        // Without this, a root whose texts were all hidden or empty would pass with nothing
        // checked. At least four must have been looked at.
        EXPECT_GT(texts, 3) << where;
    };
    // Set before the room is opened, so the layout is made for the same size as the limits in the
    // check.
    host::Screen::SetResolution(540, 960);
    PlayRoom(kRoom, 40);
    Win();
    ASSERT_TRUE(CompletionShown());
    // An inactive high score mark would simply be skipped by the check, so its presence is
    // required first.
    ASSERT_TRUE(completed->HighScore()->gameObject()->activeInHierarchy());
    check(completed->gameObject(), "completion");
    Continue();
    ASSERT_TRUE(ResultShown());
    // Gives the popup time to settle, because corners read while it is still moving in would not
    // be its resting place.
    Wait(0.5f);
    check(dlg()->gameObject(), "result");
}

}  // namespace
}  // namespace velmo
