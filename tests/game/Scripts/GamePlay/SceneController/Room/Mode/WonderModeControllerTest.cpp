// Wonder rooms: the turn reward's formula, the grouping of silhouettes, and the shipped wonder 600001
// played headless through the scene manager and the real room scene: turn by turn with each turn paid
// and saved at its end, left and resumed, completed with its reward paid at the win; and the set-up's
// ways out for what cannot be played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/ui/Text.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/WonderFixture.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

TEST(WonderModeControllerReward, ShrinksWithTheTurnsSecondsDownToTheMinimum) {
    ConfigWonderRecord row;
    row.MaxCoin = 500;
    row.SubCoinPerSecond = 2;
    row.TurnTime = 120;
    row.MinCoin = 100;
    struct Case {
        int seconds;
        const char* reward;
    };
    // Below the 120 s turn time the reward is 500 less 2 a second: 30 s gives 440 and 119 s gives
    // 262. At 120 s it drops straight to the minimum of 100, not to 260, and a negative time
    // counts as 0.
    for (const Case c : {Case{0, "1_500"}, Case{30, "1_440"}, Case{119, "1_262"}, Case{120, "1_100"},
                         Case{100000, "1_100"}, Case{-5, "1_500"}})
        EXPECT_EQ(WonderModeController::HandleReward(row, c.seconds), c.reward) << c.seconds;
    // Rates that overshoot before the turn time still pay the minimum, never less.
    row.SubCoinPerSecond = 10;
    // 500 - 10 * 60 would be -100, so the minimum takes over although the turn time is not
    // reached.
    EXPECT_EQ(WonderModeController::HandleReward(row, 60), "1_100");
    // At 119 s the subtraction comes to 238,000,000,000, past the range of a 32-bit int; the
    // answer must still be the minimum.
    row.SubCoinPerSecond = 2000000000;
    EXPECT_EQ(WonderModeController::HandleReward(row, 119), "1_100");
}

using WonderModeControllerGroups = host::testing::EngineTest;

TEST_F(WonderModeControllerGroups, SortsByGroupKeepingTheOrderWithinAndLeavesGroupZeroOut) {
    const auto shadow = [](int id, int group) { return QLXDecoShadow(nullptr, id, 0, {}, group); };
    const std::vector<QLXDecoShadow> shadows{shadow(1, 2), shadow(2, 0), shadow(3, 1), shadow(4, 2), shadow(5, 1)};
    std::vector<int> ids;
    for (const QLXDecoShadow& s : WonderModeController::SortListDecoAscending(shadows)) ids.push_back(s.Id);
    // Group 1 comes first with 3 before 5, then group 2 with 1 before 4, each pair in its input
    // order. Shadow 2 is dropped for its group 0.
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 1, 4}));
    EXPECT_EQ(WonderModeController::GetAllValueGroupDeco(shadows), (std::vector<int>{2, 0, 1, 2, 1}));
    const auto byGroup = WonderModeController::GetDictDecoByGroup(shadows);
    // Unlike the sorted list, this one keeps group 0 and orders the groups by first appearance: 2,
    // 0, 1. That is why the entries are checked by position.
    ASSERT_EQ(byGroup.size(), 3u);
    EXPECT_EQ(byGroup[0].first, 2);
    EXPECT_EQ(byGroup[0].second.size(), 2u);
    EXPECT_EQ(byGroup[2].first, 1);

    // Turns come from the decorations of a map: rooms and records without an Info take no part.
    const auto map = RoomManager::ReadMap(
        R"({"0":[{"Info":"{\"Id\":0}","Size":{"X":6,"Y":6,"Z":1}}],"1":[{"Info":"{\"Id\":7}","Group":4},)"
        R"({"Info":"{\"Id\":8}","Group":1},{"Info":"{\"Id\":9}","Group":4},{"Info":"{\"Id\":10,\"IsStatic\":true}"}]})");
    ASSERT_TRUE(map);
    const WonderModeController::OwnMap own = WonderModeController::ReadGroups(*map);
    EXPECT_EQ(own.groups, (std::vector<int>{1, 4})) << "a gap is stepped over";
    EXPECT_EQ(own.groupSizes.at(4), 2);
    // The one decoration counted under 0 is Id 10, which names no group. The room record under key
    // "0" names none either, and would make this 2 if it were counted.
    EXPECT_EQ(own.groupSizes.at(0), 1);
}

// The tests share one order of calls: LoadPlayer, OpenWonder, then OnClickResumeGame. The
// fixture's accessors give null until a wonder room is up, and a fresh turn's clock is held until
// the resume.
class WonderPlay : public testing::WonderFixture {
protected:
    // The decorations of the group are all active or all hidden.
    bool GroupActive(int group) {
        // One active decoration is enough for true, so false means that the whole group is hidden;
        // a group with no decorations also reads as false.
        bool any = false;
        for (QLXDeco* deco : host::GameObject::FindObjectsOfType<QLXDeco>(true))
            if (deco->Group() == group && deco->gameObject()->activeSelf()) any = true;
        return any;
    }
    std::string TurnDisplay() { return timer()->display().glyTurnNumber->text(); }
};

TEST_F(WonderPlay, AFirstVisitPlaysThreeTurnsEachPaidAndSavedAtItsEndToTheCompletionPaidAtTheWin) {
    LoadPlayer();
    const int coins = SavedCoins();
    // SavedInt answers -1 for a missing record or member, so this proves that there is a real
    // balance to measure the later payments against.
    ASSERT_GE(coins, 0);
    OpenWonder();
    ASSERT_TRUE(wonder());
    EXPECT_EQ(wonder()->TotalGroup(), 3);
    EXPECT_EQ(wonder()->CurrentGroup(), 1);
    EXPECT_FALSE(MessagePopup()) << "nothing to resume";
    EXPECT_TRUE(room()->PauseOverlay()->activeSelf()) << "held by the pause at start";
    EXPECT_TRUE(timer()->IsPausedWonder());
    EXPECT_TRUE(timer()->display().objTimer->activeSelf()) << "the count-up clock shows";
    EXPECT_EQ(TurnDisplay(), "1/3");
    EXPECT_TRUE(GroupActive(1));
    EXPECT_FALSE(GroupActive(2)) << "later groups wait out of sight";
    EXPECT_FALSE(GroupActive(3));
    // Taken before the first fill, because fills shorten the list. The controller's group size and
    // the tray must both agree with it.
    const std::size_t firstGroup = game()->ListDecoShadows().size();
    EXPECT_EQ(static_cast<int>(firstGroup), wonder()->GroupSize());
    UIViewRoomPlay* view = wonder()->scene().viewRoomPlay.Get();
    EXPECT_EQ(view->Tray()->LstInfos.size(), firstGroup) << "the tray holds the turn's items";
    // Lifts the hold of the pause at start; the frames that follow are enough for the clock to
    // reach a full second.
    room()->OnClickResumeGame();
    Run(70);
    EXPECT_GE(timer()->TimePerTurn, 1) << "the clock counts once started";

    // A fill is saved at once, with the turn's seconds.
    FillOne();
    nlohmann::json saved = SavedWonder();
    ASSERT_TRUE(saved.is_object());
    // RoomJson is JSON kept as text inside the record, so the fill is looked for as a substring
    // and not as a member.
    EXPECT_NE(saved["RoomJson"].get<std::string>().find("FillIndex"), std::string::npos);
    EXPECT_EQ(saved["CurrentTurnTime"], timer()->TimePerTurn);

    int expected = coins;
    // One time for each side of the pay rule and one at its edge: 30 s pays 80 - 30 = 50, 59 s is
    // the last second with a deduction and pays 21, and 75 s is past the 60 s turn time and pays
    // the minimum of 20. Together that is 91 coins. FinishTurn sets the clock just before the last
    // fill, so the frames spent on earlier fills do not change the pay.
    const int seconds[] = {30, 59, 75};
    for (int turn = 1; turn <= 3; ++turn) {
        FinishTurn(seconds[turn - 1]);
        UIWonderRewardDlg* reward = RewardPopup();
        ASSERT_TRUE(reward) << turn;
        const UIWonderRewardDlg::Param& p = *reward->CurrentParam();
        EXPECT_EQ(p.Description, "Turn " + std::to_string(turn) + ": your gift");
        const int pay = seconds[turn - 1] < 60 ? 80 - seconds[turn - 1] : 20;
        ASSERT_EQ(p.ListItems.size(), 1u);
        EXPECT_EQ(p.ListItems[0].Count, pay);
        // The coins are already in the saved record when the popup opens, so the claim must not
        // add them a second time; the balance is compared again after ClaimReward.
        EXPECT_TRUE(p.IsGranted);
        EXPECT_TRUE(p.ShowInterstitialAD);
        // The text shows three times the pay, "150" for 50, while the list and the saved coins
        // carry the single amount.
        EXPECT_EQ(reward->Bound().txtAmount->text(), std::to_string(pay * 3));
        expected += pay;
        EXPECT_EQ(SavedCoins(), expected) << "paid at the turn's end, turn " << turn;
        EXPECT_TRUE(timer()->IsPausedWonder());
        // The room has moved on to the next turn while the reward popup is still open, so the save
        // must describe that turn before anything is claimed. After turn 3 there is no next group
        // to check.
        if (turn < 3) {
            saved = SavedWonder();
            EXPECT_EQ(saved["CurrentTurnTime"], 0) << "the next turn starts from 0 s: " << saved.dump().substr(0, 80);
            EXPECT_EQ(wonder()->CurrentGroup(), turn + 1);
            EXPECT_TRUE(GroupActive(turn + 1)) << "the next group shows behind the popup";
        }
        ClaimReward();
        if (turn == 3) break;  // the claim leads to the win, which pays the completion
        EXPECT_EQ(SavedCoins(), expected) << "the claim only shows the coins";
        UIWonderDlg* message = MessagePopup();
        ASSERT_TRUE(message) << turn;
        EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->Mode, UIWonderDlg::Mode::CompletedTurn);
        EXPECT_EQ(message->Bound().txtCompletedTurnNumber->text(), std::to_string(turn + 1));
        Tap(message->Bound().btnContinue->gameObject());
        Run(30);
        EXPECT_FALSE(timer()->IsPausedWonder());
        EXPECT_LE(timer()->TimePerTurn, 1) << "the new turn counts from 0";
        EXPECT_EQ(TurnDisplay(), std::to_string(turn + 1) + "/3");
        // The counter belongs to the turn, not to the whole wonder, so the fills of the turn
        // before are gone from it.
        EXPECT_EQ(game()->FillCount, 0);
        EXPECT_EQ(view->Tray()->LstInfos.size(), game()->ListDecoShadows().size());
    }

    // The last turn's claim leads to the win: the completion and its reward recorded together.
    EXPECT_FALSE(MessagePopup()) << "no turn message after the last turn";
    EXPECT_EQ(LogCount("Completed room wonder!"), 1);
    ASSERT_TRUE(game()->WinRecord());
    EXPECT_TRUE(game()->WinRecord()->WonderRewardGranted);
    saved = SavedWonder();
    EXPECT_EQ(saved["IsComplete"], true);
    // The room text is emptied on completion, which leaves no half-played room to resume.
    EXPECT_EQ(saved["RoomJson"], "");
    EXPECT_EQ(SavedCoins(), expected + 2000);
    // A lower bound only, since the tickets held before the wonder were not read.
    EXPECT_EQ(SavedInt("PropertiesModel", "Ticket") >= 2, true);
    Run(300);
    EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted));

    // On to the menu's Wonder tab, whose reward popup shows the paid reward with its x5 offer.
    auto* done = host::GameObject::FindObjectOfType<UIViewRoomCompleted>();
    ASSERT_TRUE(done);
    done->OnContinueClick();
    RunUntilFinished();
    Run(60);
    UIWonderRewardDlg* menuReward = RewardPopup();
    ASSERT_TRUE(menuReward);
    EXPECT_TRUE(menuReward->CurrentParam()->IsCompletedWonder);
    // Five times the 2,000 already paid at the win. The plain claim below takes the single amount
    // and so adds nothing.
    EXPECT_EQ(menuReward->Bound().txtAmount->text(), "10000");
    EXPECT_EQ(menuReward->Bound().txtMultiplier->text(), "x5");
    ClaimReward();
    EXPECT_EQ(SavedCoins(), expected + 2000) << "x1: paid once, at the win";
}

TEST_F(WonderPlay, TheCompletedWondersMultiplierTakesFiftyVouchersForFourTimesMoreAndMarksTheWonder) {
    LoadPlayer();
    // With the price of 50 this leaves 10, so one charge can be told from none and from two. The
    // final check relies on the player starting with no vouchers.
    hub().Properties().AddVoucher(60, "Test");
    OpenWonder();
    room()->OnClickResumeGame();
    for (int turn = 1; turn <= 3; ++turn) {
        FinishTurn(70);
        ClaimReward();
        // The message appears after turns 1 and 2 only; the last claim goes on to the win, so a
        // missing popup is expected there.
        if (UIWonderDlg* message = MessagePopup()) {
            Tap(message->Bound().btnContinue->gameObject());
            Run(30);
        }
    }
    Run(300);
    // Read after the win and before the menu's popup, so the balance already holds the turn pay
    // and the first 2,000. What is added later is the multiplier's share alone.
    const int coins = SavedCoins();
    const int gems = SavedInt("PropertiesModel", "Gem");
    host::GameObject::FindObjectOfType<UIViewRoomCompleted>()->OnContinueClick();
    RunUntilFinished();
    Run(60);
    UIWonderRewardDlg* popup = RewardPopup();
    ASSERT_TRUE(popup);
    Tap(popup->Bound().btnClaimAds->gameObject());
    Run(90);
    EXPECT_EQ(SavedVouchers(), 10);
    EXPECT_EQ(SavedCoins(), coins + 4 * 2000) << "2,000 at the win, 8,000 more now: 10,000";
    EXPECT_EQ(SavedInt("PropertiesModel", "Gem"), gems + 4 * 10);
    EXPECT_EQ(SavedWonder()["IsWatchedAds"], true);
    // The popup is hidden by now but its parameter can still be read. The count is five times
    // 2,000, the total reward, and not the 8,000 just added.
    EXPECT_EQ(popup->CurrentParam()->ListItems[0].Count, 10000) << "the caller's list shows the whole";
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Hidden);
}

TEST_F(WonderPlay, AVisitLeftAtTheTurnMessageAndMidTurnResumesWhereItWasLeft) {
    LoadPlayer();
    OpenWonder();
    room()->OnClickResumeGame();
    FinishTurn(20);
    ClaimReward();
    UIWonderDlg* message = MessagePopup();
    ASSERT_TRUE(message);
    // Drops the entry left by opening the wonder, so that the list compared below holds nothing
    // but the way home.
    finished.clear();
    Tap(message->Bound().btnBackToHome->gameObject());
    RunUntilFinished();
    EXPECT_EQ(finished, std::vector<std::string>{"scene_menu"});
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter fails the assertion below.
    const auto* menu = std::any_cast<UISceneMenu::Param>(&kept.sceneManager->Param());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->MenuTab, UISceneMenu::MenuTab::Wonder);

    // Back in: group 1 stands placed, group 2 is the turn, behind the come-back message.
    OpenWonder();
    ASSERT_TRUE(wonder());
    EXPECT_EQ(wonder()->CurrentGroup(), 2);
    message = MessagePopup();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->Mode, UIWonderDlg::Mode::Comback);
    EXPECT_EQ(message->Bound().txtTurnComeBackNumber->text(), "2");
    EXPECT_EQ(TurnDisplay(), "2/3");
    EXPECT_EQ(timer()->TimePerTurn, 0);
    EXPECT_TRUE(timer()->IsPausedWonder());
    EXPECT_TRUE(GroupActive(1));
    EXPECT_FALSE(GroupActive(3));
    for (const QLXDecoShadow& s : game()->ListDecoShadows()) EXPECT_EQ(s.Group, 2);
    // The fills of group 1 are restored in the room but do not count towards turn 2.
    EXPECT_EQ(game()->FillCount, 0);
    Tap(message->Bound().btnContinue->gameObject());
    Run(30);
    EXPECT_FALSE(timer()->IsPausedWonder());

    // One fill, some seconds, then home from the room's back button on the real pause message.
    FillOne();
    const std::size_t left = game()->ListDecoShadows().size();
    // Set after the fill, whose own save holds an earlier time. Finding 17 on disk later shows
    // that leaving saves the clock again, and that the pause message held it during the frames in
    // between.
    timer()->TimePerTurn = 17;
    wonder()->scene().viewRoomPlay->OnBackToMenuClick();
    Run(30);
    message = MessagePopup();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->Mode, UIWonderDlg::Mode::Pause);
    EXPECT_TRUE(message->Bound().containerPause->activeSelf());
    EXPECT_FALSE(message->Bound().containerComeBack->activeSelf());
    Tap(message->Bound().btnBackToHome->gameObject());
    RunUntilFinished();
    EXPECT_EQ(SavedWonder()["CurrentTurnTime"], 17);

    OpenWonder();
    // The list is as long as it was after the one fill, so that silhouette was not offered again.
    // The counter resumes at 1, where the visit left between turns came back with 0.
    EXPECT_EQ(game()->ListDecoShadows().size(), left);
    EXPECT_EQ(game()->FillCount, 1) << "the turn's counter goes on from its fill";
    EXPECT_EQ(timer()->TimePerTurn, 17);
    EXPECT_EQ(timer()->display().glyTimeLeft->text(), "00:17");
    ASSERT_TRUE(MessagePopup());
    EXPECT_EQ(MessagePopup()->ParameterAs<UIWonderDlg::Param>()->Turn, 2);
}

TEST_F(WonderPlay, AQuitAtTheLastTurnsRewardCompletesTheWonderOnTheNextVisit) {
    LoadPlayer();
    OpenWonder();
    room()->OnClickResumeGame();
    for (int turn = 1; turn <= 2; ++turn) {
        FinishTurn(40);
        ClaimReward();
        Tap(MessagePopup()->Bound().btnContinue->gameObject());
        Run(30);
    }
    FinishTurn(40);
    ASSERT_TRUE(RewardPopup());
    // Read with the third reward popup open and unclaimed, so the pay of all three turns, 40 each,
    // is already included and the only difference left is the completion's 2,000.
    const int coins = SavedCoins();
    // The app closes here; the saved room has every group filled.
    kept.sceneManager->ChangeScene("scene_menu", "tip", UISceneMenu::Param());
    RunUntilFinished();
    OpenWonder();
    Run(60);
    // The next visit finds nothing left to fill and completes the wonder during set-up, without a
    // turn being played or a reward claimed.
    EXPECT_EQ(LogCount("has every group filled: completed"), 1);
    EXPECT_EQ(SavedWonder()["IsComplete"], true);
    EXPECT_EQ(SavedCoins(), coins + 2000) << "the completion's reward, once";
}

TEST_F(WonderPlay, WhatCannotBePlayedLeavesByTheWayOutAndAnUnreadableSaveFallsBackToTheOwnMap) {
    AddWonderRows({"600091\tNo bundle\tx\tCyan\t#6B5B73\t99002\t60\t20\t80\t1\t1_10\t0",
                   "600092\tEmpty map\tx\tCyan\t#6B5B73\t99002\t60\t20\t80\t1\t1_10\t0"});
    WriteTextBundle("600092", {{"600092", ""}});
    LoadPlayer();
    struct Case {
        int id;
        const char* line;
        const char* alert;  // none: the scene's own
    };
    // Each case passes the point where the one before it stops: an invalid id, an id with no row,
    // a row with no bundle, and a bundle whose text is empty. For the first two, OpenWonder hands
    // over a default record with just the id set.
    const Case cases[] = {
        {0, "Room id invalid: 0", nullptr},
        {600099, "Error! ConfigWonderRecord null 600099", "Error! ConfigWonderRecord null 600099"},
        {600091, "Wonder atlas not found!", nullptr},
        {600092, "Wonder Json is Empty", nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a count of 1 belongs to this visit alone.
        log->Clear();
        OpenWonder(c.id);
        Run(30);
        EXPECT_EQ(LogCount(c.line), 1) << c.id;
        EXPECT_EQ(kept.sceneManager->CurrentScene(), "scene_menu") << c.id;
        if (c.alert) {
            EXPECT_EQ(LogCount(c.alert), 1) << c.id;
        }
    }

    // A saved room that is no decoration tree: one line, and the wonder plays from its start.
    hub().Wonder().SaveWonder(kWonder, 0, "[1, 2", 33, 99, 0);
    log->Clear();
    OpenWonder();
    ASSERT_TRUE(wonder());
    // The saved text "[1, 2" lacks its closing bracket and cannot be parsed. This is not a way out
    // like the cases above: the room opens at group 1.
    EXPECT_EQ(LogCount("Saved wonder 600001 unreadable, played from its own map"), 1);
    EXPECT_EQ(wonder()->CurrentGroup(), 1);
    EXPECT_FALSE(MessagePopup()) << "no progress to come back to";
}

TEST_F(WonderPlay, AMapWithAGapInItsGroupsStepsOverItToTheCompletion) {
    // The shipped map with its group 2 renumbered 3.
    auto load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("600001");
    // The load completes over frames, so the engine has to run meanwhile; the cap of 30 keeps a
    // load that never ends from hanging the test.
    for (int i = 0; i < 30 && !load.IsCompleted(); ++i) Run(1);
    ASSERT_TRUE(load.Result());
    // Renumbering merges groups 2 and 3, which leaves groups 1 and 3: two turns with the number
    // between them missing. Records without a Group read as 0 and stay as they are.
    nlohmann::json map = nlohmann::json::parse(load.Result()->GetText("600001"));
    for (auto& [level, records] : map.items())
        for (auto& record : records)
            if (record.value("Group", 0) == 2) record["Group"] = 3;
    AddWonderRows({"600093\tGap\tx\tCyan\t#6B5B73\t99002\t60\t20\t80\t1\t1_10\t0"});
    WriteTextBundle("600093", {{"600093", map.dump()}});
    LoadPlayer();
    OpenWonder(600093);
    ASSERT_TRUE(wonder());
    // Counts the groups that exist, not the highest group number, which is 3.
    EXPECT_EQ(wonder()->TotalGroup(), 2);
    room()->OnClickResumeGame();
    FinishTurn(10);
    ClaimReward();
    // CurrentGroup gives the map's own number, 3, while the display below shows the turn's
    // position, 2 of 2. The two differ as soon as a map has a gap.
    EXPECT_EQ(wonder()->CurrentGroup(), 3);
    Tap(MessagePopup()->Bound().btnContinue->gameObject());
    Run(30);
    EXPECT_EQ(TurnDisplay(), "2/2");
    FinishTurn(10);
    ClaimReward();
    // The last turn is recognised although its group number, 3, is above the total of 2, so
    // completion cannot rest on comparing those two numbers for equality.
    EXPECT_TRUE(wonder()->IsCompleted());
    EXPECT_EQ(SavedWonder(600093)["IsComplete"], true);
}

}  // namespace
}  // namespace velmo
