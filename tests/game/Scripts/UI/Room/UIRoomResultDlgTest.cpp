// The result popup's set-up per mode, its coin reward, the tutorial's claim, the theme-claim check, the
// completed room's bonus, the screenshot and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Room/RoomResultFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

using Tab = UISceneMenu::MenuTab;

// Adds lookups by object name to the shared fixture, so the tests can check what the popup
// displays without holding a pointer to each widget.
class UIRoomResultDlgTest : public testing::RoomResultFixture {
protected:
    // The popup's object of that name, active or not.
    host::GameObject* Part(const std::string& name) {
        // Passing true includes inactive objects, so a hidden button is found and can be reported
        // as off. The first match in the hierarchy wins when a name occurs more than once.
        for (host::RectTransform* rect : dlg()->gameObject()->GetComponentsInChildren<host::RectTransform>(true))
            if (rect->gameObject()->name() == name) return rect->gameObject();
        // Marks the test as failed but lets it go on, which is why the helpers below check for
        // null.
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Uses the state in the hierarchy, so an object that is itself active but sits under a hidden
    // parent counts as off.
    bool On(const std::string& name) {
        host::GameObject* go = Part(name);
        return go && go->activeInHierarchy();
    }
    // The first text below the named object, or the one of that name.
    std::string TextIn(const std::string& parent, const std::string& name = {}) {
        host::GameObject* go = Part(parent);
        if (!go) return "";
        for (host::Text* text : go->GetComponentsInChildren<host::Text>(true))
            if (name.empty() || text->gameObject()->name() == name) return text->text();
        return "";
    }
    // Needs the Text on the named object itself, unlike TextIn, which searches below it.
    std::string TextOf(const std::string& name) {
        host::GameObject* go = Part(name);
        host::Text* text = go ? go->GetComponent<host::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // The room completed before this play, its bonus taken or not.
    void Complete(int roomId, int time, bool bonus) { hub->Room().CompleteRoom(roomId, time, bonus, true); }
    int Coins() const { return hub->Properties().Coin(); }
};

// Each row gives the situation and everything the popup should then display. The rows run one
// after another on the same player data.
TEST_F(UIRoomResultDlgTest, EachModeShowsItsOwnButtonsHintAndCounter) {
    struct Case {
        const char* name;
        int room;
        bool completed, bonusTaken, lost;
        UIRoomResultDlg::ShowMode mode;
        std::vector<std::string> shown;
        std::string hint;
        bool coins, energy, canClaim;
        int ratio;
    };
    using M = UIRoomResultDlg::ShowMode;
    // Completions last from row to row, so each completed case has a room of its own and 100000
    // stays uncompleted for the first three rows.
    const std::vector<Case> cases = {
        {"after a first completion", 100000, false, false, false, M::RoomResult, {"BtnVoucherReward"},
         "txtGetRewardHint", true, false, true, 3},
        {"before a first play", 100000, false, false, false, M::ReadyToPlay, {"BtnPlayCost", "BtnClose"}, "", false,
         true, false, 3},
        {"after losing a new room", 100000, false, false, true, M::ReadyToPlay, {"BtnPlayCost", "BtnClose"},
         "txtLoseGameHint", false, true, false, 3},
        {"a completed room without its bonus", 100001, true, false, false, M::ReadyToPlay,
         {"BtnPlayFree", "BtnClose", "BtnVoucherReward"}, "txtGetCoinAdsHint", true, false, true, 1},
        {"a completed room with its bonus", 100002, true, true, false, M::ReadyToPlay,
         {"BtnPlayFree", "BtnClose", "BtnScreenShot"}, "", false, false, false, 1},
        {"after losing a completed room", 100003, true, false, true, M::ReadyToPlay, {"BtnPlayFree", "BtnClose"}, "",
         false, false, false, 1},
    };
    // Checked in full for each row, so a button absent from the row's list must be off.
    // BtnAdsReward appears in no row and is therefore expected to stay hidden throughout.
    const std::vector<std::string> buttons = {"BtnVoucherReward", "BtnAdsReward", "BtnPlayCost", "BtnPlayFree",
                                              "BtnClose", "BtnScreenShot"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.completed) Complete(c.room, 60, c.bonusTaken);
        auto param = c.mode == M::RoomResult ? Result(c.room, 40) : ReadyToPlay(c.room, c.lost);
        if (c.mode == M::ReadyToPlay && c.completed) param->CompletedTime = 60;
        UIRoomResultDlg* popup = Open(param);
        for (const std::string& button : buttons) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end();
            EXPECT_EQ(On(button), expected) << button;
        }
        EXPECT_EQ(TextOf("Hint"), c.hint);
        EXPECT_EQ(On("Coin"), c.coins);
        EXPECT_EQ(On("Energy"), c.energy);
        EXPECT_EQ(popup->CanGetReward(), c.canClaim);
        // The ratio is compared only where a reward can be claimed; in the other rows the number
        // has no effect.
        if (c.canClaim) {
            EXPECT_EQ(popup->AdsBonusRewardRatio(), c.ratio);
        }
        // The best time belongs to a fresh result and to rooms completed earlier, so a room that
        // was never won does not show it.
        EXPECT_EQ(On("BestTime"), c.mode == M::RoomResult || c.completed);
        // Hides without animation and lets a frame pass, so the next row opens on a closed popup.
        popup->Hide(true);
        Frames(1);
    }
}

TEST_F(UIRoomResultDlgTest, TheReadyToPlayPopupNamesTheCostAndTheResultThePayOfEachClaim) {
    UIRoomResultDlg* popup = Open(ReadyToPlay(kRoom, true));
    EXPECT_EQ(TextOf("EnergyCost"), std::to_string(kRoomEnergy));
    EXPECT_EQ(TextIn("BtnPlayCost"), "Replay");
    EXPECT_EQ(TextOf("RoomName"), "100000");
    popup->Hide(true);
    Frames(1);
    Open(Result(kRoom, 40));
    EXPECT_EQ(TextOf("BestTime"), "00:40");
    // A 40 second win pays 500 - 2.5 x 40 = 400. The voucher claim triples it to 1200, matching
    // the ratio of 3 for a first completion.
    EXPECT_EQ(TextOf("Quantity"), "400") << "the first quantity is the normal reward";
    EXPECT_EQ(TextIn("BtnVoucherReward", "Quantity"), "1200");
    EXPECT_EQ(TextOf("VoucherCost"), "6");
    EXPECT_FALSE(On("ObjNorReward") && dlg()->GetObjReward()->GetComponent<tarn::ui::UIAnimationComponent>()->VisibilityState ==
                                           tarn::ui::VisibilityState::Shown)
        << "the normal claim waits for the remote delay";
    Wait(1.5f + 0.4f);  // the delay, then its pop-in
    EXPECT_EQ(dlg()->GetObjReward()->GetComponent<tarn::ui::UIAnimationComponent>()->VisibilityState,
              tarn::ui::VisibilityState::Shown);
    EXPECT_TRUE(Active(dlg()->GetButtonReward()));
}

using UIRoomResultDlgReward = host::testing::EngineTest;

// With 30 seconds the reward is 200 - 2 x 30 = 140. With 100 it would be 0, so the minimum of 50
// applies. Two billion seconds doubled do not fit in 32 bits, and the result must still be 50, not
// a wrapped value. A negative time gives 200, not 210, so it counts as zero.
TEST_F(UIRoomResultDlgReward, AChallengeRowComesFirstAndNeverGoesBelowItsMinimum) {
    // Pool rows: at least 50, 200 less 2 a second; a room row of the same id does not count.
    struct Case {
        int room, seconds, coins;
    };
    testing::FillChallengePool({{110000, "Easy"}});
    // Gives the same id an ordinary room row as well, so a lookup that tried the rooms first would
    // return a different amount.
    testing::FillRooms({{110000, 510010, 520010}});
    for (const Case c : {Case{110000, 30, 140}, Case{110000, 100, 50}, Case{110000, 2000000000, 50},
                         Case{110000, -5, 200}})
        EXPECT_EQ(UIRoomResultDlg::CoinReward(c.room, c.seconds), c.coins) << c.room << " " << c.seconds;
}

// Runs the claim for a room with no recorded win and for one already recorded. Both must pay the
// same and end completed with the bonus taken; only the first may raise the completion event.
TEST_F(UIRoomResultDlgTest, TheTutorialClaimPaysMultipliedWithoutVouchersRecordsTheRoomAndOpensItsStep) {
    struct Case {
        const char* name;
        int room;
        bool wonBefore;  // a win already recorded the room
    };
    for (const Case c : {Case{"no win recorded", 100000, false}, Case{"the win recorded it", 100001, true}}) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        const auto sub = hub->Room().ActionOnCompleteRoom.Subscribe([&](int, int, int) { ++completions; });
        if (c.wonBefore) RoomWinRecorder::Record(c.room, 0, false, 40, 120);
        // Taken after the optional earlier win, so that the win's own event is not charged to the
        // claim.
        const int raised = completions;
        const int coins = Coins();
        EnterScene("scene_room");
        // Cleared for each case, otherwise the menu parameter of the previous case could satisfy
        // the check below.
        menuParam.reset();
        Open(Result(c.room, 0))->OnGetRewardInTutorialClick(TutorialBigStepType::SecondRoom);
        // A time of 0 seconds gives the full 500 coins, paid three times over although the player
        // has no vouchers.
        EXPECT_EQ(Coins(), coins + 3 * 500);
        EXPECT_EQ(hub->Properties().Voucher(), 0);
        EXPECT_TRUE(hub->Room().IsCompletedRoom(c.room));
        EXPECT_FALSE(hub->Room().IsNeverGetCompletedBonus(c.room));
        EXPECT_EQ(completions - raised, c.wonBefore ? 0 : 1) << "a room is recorded once";
        FinishClaim();
        ASSERT_TRUE(menuParam);
        EXPECT_EQ(menuParam->TutorialBigStep, TutorialBigStepType::SecondRoom);
        // The handler refers to this iteration's local counter, so it has to be removed before the
        // counter goes out of scope.
        hub->Room().ActionOnCompleteRoom.Unsubscribe(sub);
    }
}

// Both themes are required for the unlock, but 520011 is on the list from the start. The first win
// completes that theme and adds nothing; the second completes 520010, which is appended and
// requests the claim popup.
TEST_F(UIRoomResultDlgTest, CompletingARequiredThemeListsItForTheMenuOnce) {
    ConfigManager::ConfigHiveThemeUnlock().LoadFromString(
        "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire\n1\t1\ttrue\tRoomTheme\t520010;520011\n");
    notices->LstThemeIDUnlock = {520011};
    struct Case {
        int before, won;  // the theme's other room, completed earlier, and the room won now
        bool claimPopup;
    };
    for (const Case c : {Case{100003, 100002, false}, Case{100001, 100000, true}}) {
        SCOPED_TRACE(c.won);
        Complete(c.before, 50, false);
        // The win is recorded before the popup opens, and its snapshot goes along with the result,
        // so the popup can tell what this win changed.
        const RoomWinRecorder::Snapshot won = RoomWinRecorder::Record(c.won, 0, false, 40, 120);
        EnterScene("scene_room");
        menuParam.reset();
        Open(Result(c.won, 40, won))->OnGetRewardClick();
        FinishClaim();
        ASSERT_TRUE(menuParam);
        EXPECT_EQ(menuParam->ShowPopupClaimTheme, c.claimPopup) << "a theme already listed is not added again";
    }
    EXPECT_EQ(notices->LstThemeIDUnlock, (std::vector<int>{520011, 520010}));
}

TEST_F(UIRoomResultDlgTest, ACompletedRoomsBonusIsPaidOnceForVouchersAtTheNormalRate) {
    Complete(kRoom, 60, false);
    // Exactly the price of one claim, so a balance of 0 afterwards shows that it was charged once.
    SetVouchers(6);
    const int coins = Coins();
    EnterScene("scene_menu");
    auto param = ReadyToPlay(kRoom);
    param->CompletedTime = 60;
    UIRoomResultDlg* popup = Open(param);
    popup->OnGetAdsRewardClick();
    EXPECT_EQ(Coins(), coins + 350);  // 500 - 2.5 x 60, once
    EXPECT_EQ(hub->Properties().Voucher(), 0);
    EXPECT_FALSE(hub->Room().IsNeverGetCompletedBonus(kRoom));
    FinishClaim();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(opened, std::vector<std::string>{"scene_menu"}) << "in the menu the popup only hides";
    EXPECT_EQ(plays, 0);
}

// No vouchers are given, so the claim has to open the voucher popup. An alert on top of it would
// be a second message for the same tap.
TEST_F(UIRoomResultDlgTest, WithoutVouchersTheReadyToPlayBonusOffersThemWithoutAnAlert) {
    Complete(kRoom, 60, false);
    UIRoomResultDlg* popup = Open(ReadyToPlay(kRoom));
    popup->OnGetAdsRewardClick();
    Frames(2);
    EXPECT_EQ(testing::RecordingVoucherPopup::shows, 1);
    EXPECT_TRUE(Alerts().empty());
}

// The room's bonus is already taken, the state in which the popup offers the screenshot button.
// Sharing must leave the coins as they were and the popup open.
TEST_F(UIRoomResultDlgTest, TheScreenshotSharesAndSaysSoWithoutPaying) {
    {
        host::BuildScope build(engine->world());
        uiRoot->AddComponent<NativeShareManager>();
    }
    Complete(kRoom, 60, true);
    const int coins = Coins();
    Open(ReadyToPlay(kRoom))->OnScreenShotClick();
    Wait(0.2f);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Normal: Success"});
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Shown());
}

// From the room scene, closing moves to the menu's Room tab with this room as its target. The
// second half closes a popup after that change and expects no further scene.
TEST_F(UIRoomResultDlgTest, CloseLeavesTheRoomSceneForTheMenuAndElsewhereOnlyHides) {
    EnterScene("scene_room");
    Open(ReadyToPlay(kRoom, true))->OnCloseClick();
    RunChange();
    ASSERT_TRUE(menuParam);
    EXPECT_EQ(menuParam->MenuTab, Tab::Room);
    EXPECT_EQ(menuParam->TargetRoomTypeId, kRoom);
    EXPECT_FALSE(Shown());

    // Forgets the scenes opened so far, so the final check sees only what the second close does.
    opened.clear();
    Open(ReadyToPlay(kRoom))->OnCloseClick();
    Wait(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(plays, 0);
}

}  // namespace
}  // namespace velmo
