/*
 * Drives the reward popup through its click handlers and checks what the caller is told, what the
 * balances become and which parts are visible. The popup tests build a parameter, show it, call a
 * handler and compare `outcomes`, Held() and Saved(); Held() reads the hub at once, while Saved()
 * first lets the started saves land and then reads the store. Handlers are often called twice to
 * prove that one showing pays and closes once. Several tests keep the dialog pointer or its
 * widgets across showings, so they rely on the popup instance being reused and its state being set
 * anew each time.
 */
#include "game/Scripts/UI/Reward/UIRewardDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJump.h"
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/InstantPopup.h"
#include "tests/game/Scripts/UI/Reward/RewardFixture.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {
namespace {

using ViewType = UIRewardDlg::ViewType;

TEST(UIRewardDlgParam, StartsAsACongratulationTitledCongratulationsWithNothingElseSet) {
    const UIRewardDlg::Param p;
    EXPECT_EQ(p.Type, ViewType::Congratulation);
    EXPECT_TRUE(p.ListItems.empty());
    EXPECT_EQ(p.Title, "Congratulations");  // no table loaded: the key itself
    EXPECT_EQ(p.Description, "");
    EXPECT_FALSE(p.OnCloseCallback);
    EXPECT_FALSE(p.ItemPrice);
    EXPECT_EQ(p.ItemName, 0);
    EXPECT_EQ(p.IDWonder, 0);
    EXPECT_FALSE(p.IsCompletedWonder);
}

// Callers may pass a callback with or without the bool. The plain form is still called once, and
// the outcome is dropped.
TEST(UIRewardDlgParam, TheCloseCallbackTakesTheOutcomeOrNothing) {
    bool told = false;
    UIRewardDlg::CloseCallback withOutcome = [&](bool granted) { told = granted; };
    withOutcome(true);
    EXPECT_TRUE(told);
    int calls = 0;
    UIRewardDlg::CloseCallback plain = [&] { ++calls; };
    plain(false);
    EXPECT_EQ(calls, 1);
}

class UIRewardDlgTest : public testing::RewardFixture {};

// The outcome tells a grant from a mere close: two items give true, and an empty list closes the
// popup with false.
TEST_F(UIRewardDlgTest, AClaimTellsItsCallerWhetherTheItemsWereGranted) {
    const Balances before = Held();
    UIRewardDlg* dlg = Show(MakeParam(ViewType::Claim, {QLXItem("1", 500), QLXItem("2", 2)}));
    ASSERT_NE(dlg, nullptr);
    dlg->OnButtonClaimClick();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(Held(), (Balances{before.coin + 500, before.gem + 2, before.voucher}));
    // The hub changes at once and the store only when the save lands, so both are compared.
    EXPECT_EQ(Saved(), Held());
    EXPECT_FALSE(Visible());

    Show(MakeParam(ViewType::Claim, {}));
    reward()->OnButtonClaimClick();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    // Still the balances after the first claim: the empty one added nothing, and the first was not
    // granted a second time.
    EXPECT_EQ(Saved(), (Balances{before.coin + 500, before.gem + 2, before.voucher}));
}

// The same callbacks run for a list that is granted and for an empty one. Exactly three entries
// are expected, since the empty list must skip the grant hook.
TEST_F(UIRewardDlgTest, TheGrantHookRunsBeforeTheHideAndOnlyForAGrant) {
    std::vector<std::string> order;
    for (const QLXItemList& items : {QLXItemList{QLXItem("1", 5)}, QLXItemList{}}) {
        auto param = MakeParam(ViewType::Claim, items);
        // Visible() is read inside the hook, so the text records the popup's state at the moment
        // of the call.
        param->OnGranted = [&] { order.push_back(Visible() ? "granted while shown" : "granted after the hide"); };
        // This replaces the callback from MakeParam, so `outcomes` stays empty in this test.
        param->OnCloseCallback = [&](bool granted) { order.push_back(granted ? "closed granted" : "closed refused"); };
        Show(param)->OnButtonClaimClick();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"granted while shown", "closed granted", "closed refused"}));
}

TEST_F(UIRewardDlgTest, AShowingThatClosesOnlyByItsButtonsKeepsTheBackKeyAndTapsBesideIt) {
    auto param = MakeParam(ViewType::Claim, {QLXItem("1", 5)});
    param->CloseOnlyByButtons = true;
    UIRewardDlg* dlg = Show(param);
    ASSERT_NE(dlg, nullptr);
    // Taps beside the popup reach a button on its overlay; CloseOnlyByButtons has to switch that
    // button off.
    host::Button* outside = dlg->Overlay.RectTransform->gameObject()->GetComponent<host::Button>();
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(outside->IsInteractable());
    // True means that the key was taken, not that the popup closed. The ordinary showing below
    // returns true as well and does hide.
    EXPECT_TRUE(dlg->OnBackClick()) << "the key is the popup's";
    Frames(2);
    EXPECT_TRUE(Visible());
    // The caller must not be told of a close that did not happen.
    EXPECT_TRUE(outcomes.empty());
    dlg->OnButtonClaimClick();
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    Show(MakeParam(ViewType::Claim, {QLXItem("1", 5)}));  // an ordinary showing closes as before
    // The same button object as before: the restriction belongs to one showing and must not stay
    // on the reused popup.
    EXPECT_TRUE(outside->IsInteractable());
    EXPECT_TRUE(dlg->OnBackClick());
    Frames(2);
    EXPECT_FALSE(Visible());
}

// Congratulation and Preview carry 500 coins in their lists, yet these are for show: both close
// with false and leave the balances alone.
TEST_F(UIRewardDlgTest, TheViewTypeDecidesTheRowAndTheEffectsAndOkOrCloseNeverGrant) {
    const Balances before = Held();
    UIRewardDlg* dlg = Show(MakeParam(ViewType::Congratulation, {QLXItem("1", 500)}));
    const UIRewardDlg::Widgets& w = dlg->Bound();
    EXPECT_TRUE(w.rowOk->Visible());
    EXPECT_FALSE(w.rowClaim->Visible());
    EXPECT_TRUE(w.fireworks->activeSelf());
    EXPECT_TRUE(w.rowRewardDeco->activeSelf());
    EXPECT_TRUE(w.backgroundLight->activeSelf());
    EXPECT_FALSE(w.rowX->activeSelf());
    dlg->OnButtonOkClick();
    // The second press finds the showing already closed and must not call the callback again.
    dlg->OnButtonOkClick();
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "closed once, nothing granted";
    EXPECT_FALSE(w.btnOk->interactable());

    dlg = Show(MakeParam(ViewType::Preview, {QLXItem("1", 500)}));
    EXPECT_TRUE(w.rowClose->Visible());
    EXPECT_FALSE(w.rowOk->Visible());
    EXPECT_FALSE(w.fireworks->activeSelf());
    EXPECT_FALSE(w.rowRewardDeco->activeSelf());
    EXPECT_FALSE(w.backgroundLight->activeSelf());
    // OK was left disabled by the showing before; each showing has to enable the buttons of the
    // row it uses.
    EXPECT_TRUE(w.btnClose->interactable()) << "the new showing enables its row";
    dlg->OnButtonCloseClick();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    EXPECT_EQ(Held(), before);
    // The store is checked too, so a grant that was saved but not held would be caught.
    EXPECT_EQ(Saved(), before);
}

TEST_F(UIRewardDlgTest, TheTitleRowHidesForAnEmptyTitleAndTheDescriptionAndItemsAreShown) {
    auto param = MakeParam(ViewType::Congratulation, {QLXItem("1", 500), QLXItem("2", 2)});
    param->Description = "For the new room";
    UIRewardDlg* dlg = Show(param);
    const UIRewardDlg::Widgets& w = dlg->Bound();
    EXPECT_TRUE(w.titleRow->activeSelf());
    EXPECT_EQ(w.txtTitle->text(), "Congratulations");
    EXPECT_EQ(w.txtDescription->text(), "For the new room");
    // At least two, because the list may hold more entries than the items given.
    ASSERT_GE(w.listItem->AllUIItems().size(), 2u);
    // The second entry shows the second item, so the order of the parameter's list is kept.
    EXPECT_EQ(w.listItem->AllUIItems()[1]->ItemInfo()->Count, 2);
    dlg->OnButtonOkClick();

    param = MakeParam(ViewType::Congratulation, {QLXItem("1", 5)});
    param->Title = "";
    Show(param);
    // `w` still refers to the widgets of the first showing, which the second one has updated.
    EXPECT_FALSE(w.titleRow->activeSelf());
}

// A list is granted whole or not at all. The second case pairs 100 valid coins with an item that
// cannot be granted, and those coins must not arrive either; the others are an empty list and a
// count of zero.
TEST_F(UIRewardDlgTest, AClaimThatCannotBeGrantedIsRefusedWholeWithOneLineAndAnAlert) {
    const Balances before = Held();
    const QLXItemList refused[] = {
        {}, {QLXItem("1", 100), QLXItem(ItemType::Shop, "900001", 1)}, {QLXItem("1", 0)}};
    for (const QLXItemList& items : refused) {
        outcomes.clear();
        // Outcomes and log are emptied for each case, so the counts below belong to one showing.
        log->Clear();
        UIRewardDlg* dlg = Show(MakeParam(ViewType::Claim, items));
        dlg->OnButtonClaimClick();
        // Pressed again to show that a refusal, too, is reported and logged once.
        dlg->OnButtonClaimClick();
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        const std::vector<std::string> lines = log->Texts();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("could not be granted") != std::string::npos;
                                }),
                  1);
        // The alert is looked for after two more frames.
        Frames(2);
        EXPECT_FALSE(Alerts().empty());
        EXPECT_EQ(Held(), before);
    }
    EXPECT_EQ(Saved(), before);
}

// From 25 gems the price of 10 leaves 15, and 1000 coins are added.
TEST_F(UIRewardDlgTest, BuyPaysThenGrantsAndBothBalancesAreSavedTogether) {
    SetGems(25);
    const Balances before = Saved();
    auto param = MakeParam(ViewType::Buy, {QLXItem("1", 1000)});
    param->ItemPrice = QLXItem("2", 10);
    param->AnalyticSink = "Shop";
    param->AnalyticSource = "Shop";
    param->ItemName = 3;
    UIRewardDlg* dlg = Show(param);
    const UIRewardDlg::Widgets& w = dlg->Bound();
    EXPECT_TRUE(w.rowBuy->Visible());
    EXPECT_TRUE(w.rowX->activeSelf());
    EXPECT_EQ(w.itemPrice->ItemInfo()->Count, 10);
    dlg->OnButtonBuyClick();
    // The 15 gems left could pay the price again, so it is not a lack of gems that stops a second
    // purchase.
    dlg->OnButtonBuyClick();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    const Balances after{before.coin + 1000, before.gem - 10, before.voucher};
    EXPECT_EQ(Held(), after);
    EXPECT_EQ(Saved(), after);
}

// Five gems cannot pay a price of 10. The popup stays open and the caller hears nothing until the
// X closes it with false.
TEST_F(UIRewardDlgTest, BuyThatCannotBePaidStaysOpenWithBuyDisabledAndTheXClosesIt) {
    SetGems(5);
    const Balances before = Saved();
    auto param = MakeParam(ViewType::Buy, {QLXItem("1", 1000)});
    param->ItemPrice = QLXItem("2", 10);
    UIRewardDlg* dlg = Show(param);
    dlg->OnButtonBuyClick();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Visible());
    // Buy stays disabled for the rest of this showing, unlike the multiplier button, which can be
    // pressed again when vouchers were short.
    EXPECT_FALSE(dlg->Bound().btnBuy->interactable());
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Saved(), before);
    dlg->OnButtonCloseClick();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(Visible());
}

// Covers two ways to fail: a list that is refused before anything is paid, and a grant that fails
// once the price is gone. Balances look the same after both; the payment and its return can be
// read in UIRewardDlgLedgerTest.
TEST_F(UIRewardDlgTest, BuyTakesNothingForAGrantThatWouldBeRefusedAndGivesThePriceBackWhenTheGrantFails) {
    SetGems(25);
    const Balances before = Saved();
    auto param = MakeParam(ViewType::Buy, {QLXItem(ItemType::Shop, "900001", 1)});
    param->ItemPrice = QLXItem("2", 10);
    Show(param)->OnButtonBuyClick();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Saved(), before);

    // A grant the hub refuses after the payment: the coins would pass the largest count.
    hub->Properties().AddCoin(std::numeric_limits<int>::max() - before.coin - 5, "Test");
    const Balances full = Saved();
    param = MakeParam(ViewType::Buy, {QLXItem("1", 100)});
    param->ItemPrice = QLXItem("2", 10);
    Show(param)->OnButtonBuyClick();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    EXPECT_EQ(Held(), full);
    EXPECT_EQ(Saved(), full);
}

TEST_F(UIRewardDlgTest, BuyWithoutAPriceLogsAndKeepsItsButtonDisabled) {
    SetGems(25);
    const Balances before = Saved();
    // Emptied before Show, because the message is expected from the showing itself and not from
    // the press.
    log->Clear();
    UIRewardDlg* dlg = Show(MakeParam(ViewType::Buy, {QLXItem("1", 1000)}));
    EXPECT_TRUE(Logged("Why price is Null!"));
    EXPECT_FALSE(dlg->Bound().btnBuy->interactable());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse a purchase without a price.
    dlg->OnButtonBuyClick();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Saved(), before);
}

// Adds what the multiplied claim works with: a wonder in play, under the id that Multiplier() puts
// into its parameters, and a voucher popup that can open when vouchers are short.
class UIRewardDlgMultiplierTest : public testing::RewardFixture {
protected:
    UIRewardDlgMultiplierTest() {
        Load(hub->Wonder());
        hub->Wonder().SaveWonder(300000, 0, "", 0, 0, 0);  // a wonder in play
        // The voucher popup takes two steps: the template is registered under its own name, then
        // the popup database maps "VoucherPopup" to that name. The two strings must match.
        engine->templates().Register("TestVoucherPopup",
                                     [] { return testing::BuildInstantPopup("VoucherPopup"); });
        popupManager()->database.database.push_back({"VoucherPopup", "TestVoucherPopup"});
    }
    // `completed` chooses the kind of claim: false gives the turn badge and three times the coins,
    // true the completed-wonder badge and five times.
    std::shared_ptr<UIRewardDlg::Param> Multiplier(int coins, bool completed) {
        auto param = MakeParam(ViewType::ClaimAndAds, {QLXItem("1", coins)});
        param->IDWonder = 300000;
        param->IsCompletedWonder = completed;
        return param;
    }
    // Points into the hub's list, so ask again after a change instead of keeping the pointer. Null
    // when the wonder is not there.
    const WonderRoomModel* Wonder() {
        for (const WonderRoomModel& m : hub->Wonder().ListWonderRoomModel())
            if (m.Id == 300000) return &m;
        return nullptr;
    }
    // A popup that was not opened gives false, just as a hidden one does.
    bool VoucherPopupShown() {
        tarn::ui::UIPopup* popup = popupManager()->GetPopup("VoucherPopup");
        return popup && popup->VisibilityState() == tarn::ui::VisibilityState::Shown;
    }
};

TEST_F(UIRewardDlgMultiplierTest, TheRowShowsSixVouchersTheBadgeOfItsKindAndTheCoinCounterAlone) {
    UIRewardDlg* dlg = Show(Multiplier(120, false));
    const UIRewardDlg::Widgets& w = dlg->Bound();
    EXPECT_TRUE(w.rowClaimAndAds->Visible());
    EXPECT_EQ(w.txtVoucherPrice->text(), "6");
    EXPECT_TRUE(w.badgeTurn->activeSelf());
    EXPECT_FALSE(w.badgeCompletedWonder->activeSelf());
    EXPECT_TRUE(w.money->RectTranCoin()->gameObject()->activeSelf());
    EXPECT_FALSE(w.money->RectTranGem()->gameObject()->activeSelf());
    EXPECT_FALSE(w.money->RectTranEnergy()->gameObject()->activeSelf());
    // The voucher counter is hidden as well, although the price is in vouchers; the price stands
    // on its own text.
    EXPECT_FALSE(w.money->RectTranVoucher()->gameObject()->activeSelf());
    // Hiding the other counters must not move the coin counter out of its usual place.
    EXPECT_EQ(w.money->RectTranCoin()->anchoredPosition(), UIMoney::RowPosition(UIMoney::MoneyType::Coin))
        << "in its own slot of the one top bar";
    // The plain claim closes this showing before the next one opens in the same popup.
    dlg->OnButtonClaimClick();

    Show(Multiplier(120, true));
    EXPECT_TRUE(w.badgeCompletedWonder->activeSelf());
    EXPECT_FALSE(w.badgeTurn->activeSelf());
}

// 120 coins become 360 for a turn and 600 for a completed wonder, and each claim takes 6 of the 10
// vouchers, leaving 4.
TEST_F(UIRewardDlgMultiplierTest, TheMultiplierTakesSixVouchersAndGrantsThreeOrFiveTimesOnce) {
    const struct {
        bool completed;
        int granted;
    } cases[] = {{false, 360}, {true, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completed);
        outcomes.clear();
        // Refilled for each case, since the 4 vouchers left by the first could not pay for the
        // second.
        SetVouchers(10);
        const Balances before = Saved();
        auto param = Multiplier(120, c.completed);
        UIRewardDlg* dlg = Show(param);
        dlg->OnClaimAdsClick();
        dlg->OnClaimAdsClick();
        dlg->OnButtonClaimClick();  // the plain claim after it pays nothing more
        EXPECT_EQ(outcomes, std::vector<bool>{true});
        const Balances after{before.coin + c.granted, before.gem, before.voucher - 6};
        EXPECT_EQ(Held(), after);
        EXPECT_EQ(Saved(), after);
        // The counts are changed in the parameter that the caller shares, so a caller that reads
        // its list after the close sees what was granted.
        EXPECT_EQ(param->ListItems.front().Count, c.granted)
            << "the caller's list shows the multiplied counts";
    }
    ASSERT_TRUE(Wonder());
    EXPECT_TRUE(Wonder()->IsWatchedAds);
    // Two claims were made, but the count is 1: just one of the two kinds of claim raises it.
    EXPECT_EQ(Wonder()->CountAdsTurn, 1);
}

// Five vouchers are one short of six. Unlike a refused claim, this leaves the showing open and its
// button enabled, so the player can get vouchers and press again.
TEST_F(UIRewardDlgMultiplierTest, ShortOfVouchersTheAlertNamesThemTheVoucherPopupOpensAndNothingIsTaken) {
    // Loads the shop texts, so the alert can be compared as a readable sentence.
    testing::UseShopTerms();
    SetVouchers(5);
    const Balances before = Saved();
    UIRewardDlg* dlg = Show(Multiplier(120, false));
    dlg->OnClaimAdsClick();
    Frames(2);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Error: Not enough Vouchers"});
    EXPECT_TRUE(VoucherPopupShown());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Visible()) << "the reward stays";
    EXPECT_TRUE(dlg->Bound().btnClaimMultiplied->interactable());
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Saved(), before);

    SetVouchers(6);  // bought meanwhile
    // The same showing is used again without a new Show, so the first attempt must not have marked
    // it as done.
    dlg->OnClaimAdsClick();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// The coins are raised to 200 below the largest int: 120 would fit, but 360 would pass it by 160.
// The six vouchers must be back afterwards, and the caller's list must read 120 again.
TEST_F(UIRewardDlgMultiplierTest, AMultipliedGrantThatFailsGivesTheVouchersBackAndLeavesTheCountsAsTheyWere) {
    SetVouchers(10);
    hub->Properties().AddCoin(std::numeric_limits<int>::max() - hub->Properties().Coin() - 200, "Test");
    const Balances before = Saved();
    auto param = Multiplier(120, false);  // 120 fits, 360 does not
    Show(param)->OnClaimAdsClick();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(param->ListItems.front().Count, 120);
}

// The reused popup must not fall back on the parameter of the showing before, or the press below
// would grant the 500 coins a second time.
TEST_F(UIRewardDlgTest, AShowingWithoutAParameterGrantsNothingAgainAndHides) {
    const Balances before = Held();
    UIRewardDlg* dlg = Show(MakeParam(ViewType::Claim, {QLXItem("1", 500)}));
    dlg->OnButtonClaimClick();
    log->Clear();
    tarn::ui::UIManager::ShowPopup("Reward");
    Frames(2);
    EXPECT_TRUE(Logged("without a parameter"));
    EXPECT_FALSE(Visible());
    dlg->OnButtonClaimClick();
    EXPECT_EQ(Held(), (Balances{before.coin + 500, before.gem, before.voucher}));
    // Still the one outcome of the first claim; neither the empty showing nor the press on it
    // calls the old callback.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// The close callback shows the popup again while the first claim is still being finished. The end
// of the first showing must neither hide the second nor clear its parameter.
TEST_F(UIRewardDlgTest, ACallbackMayOpenTheNextRewardInTheSamePopup) {
    auto second = MakeParam(ViewType::Congratulation, {QLXItem("2", 3)});
    auto first = MakeParam(ViewType::Claim, {QLXItem("1", 5)});
    // `second` is captured by value, so the shared pointer keeps the parameter alive until the
    // callback runs.
    first->OnCloseCallback = [this, second](bool granted) {
        outcomes.push_back(granted);
        tarn::ui::UIManager::ShowPopup("Reward", second);
    };
    Show(first)->OnButtonClaimClick();
    Frames(3);
    EXPECT_TRUE(Visible());
    // Compares the pointers: the popup holds the very parameter that the callback passed on.
    EXPECT_EQ(reward()->CurrentParam(), second);
    reward()->OnButtonOkClick();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(UIRewardDlgTest, TheClaimedIconsFlyToTheirCounters) {
    host::Transform* canvas = uiRoot->GetComponentInChildren<host::Canvas>()->transform();
    // The manager for the flights is created under the canvas and given a frame before the popup
    // opens.
    UIDoJumpManager::Create(canvas);
    Frames(1);
    UIRewardDlg* dlg =
        Show(MakeParam(ViewType::Claim, {QLXItem("1", 500), QLXItem("2", 2), QLXItem("3", 4)}));
    dlg->OnButtonClaimClick();
    std::vector<std::string> flights;
    for (UIDoJumpGroup* group : host::GameObject::FindObjectsOfType<UIDoJumpGroup>())
        if (group->gameObject()->activeInHierarchy())
            for (const host::Ref<UIDoJump>& jump : group->Jumps())
                if (jump && jump->Item() && jump->Item()->ItemInfo())
                    flights.push_back(jump->Item()->ItemInfo()->Id);
    // The order in which the objects are found is not part of the check. Each id must appear once,
    // so 500 coins fly as one icon.
    std::sort(flights.begin(), flights.end());
    EXPECT_EQ(flights, (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace velmo
