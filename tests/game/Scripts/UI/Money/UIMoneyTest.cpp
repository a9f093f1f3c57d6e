/*
 * Checks the money bar against a real data hub: which counters show, how their labels follow the
 * player's amounts, and what the buttons open. A change in the hub reaches the bar through events,
 * and the label then counts towards the new amount over about a second, while Setup writes the
 * amounts at once. The tests therefore change the hub, run some frames and read the labels, often
 * both during and after the count. The button tests look at the shop popup's request instead, and
 * the last one checks that a destroyed bar has let go of the hub.
 */
#include "game/Scripts/UI/Money/UIMoney.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "tests/game/Scripts/UI/Money/MoneyFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

using MoneyType = UIMoney::MoneyType;

// A label's amount without its group separators.
int Amount(std::string text) {
    // Without this, stoi would stop at the first comma and read "1,750" as 1.
    std::erase(text, ',');
    return std::stoi(text);
}

class UIMoneyTest : public testing::MoneyFixture {};

TEST_F(UIMoneyTest, SetupShowsTheChosenCountersWithTheAmountsInTheMoneyFormat) {
    // Adding the difference to the starting balance lands on exactly 1,234,567 without the test
    // knowing that balance.
    hub->Properties().AddCoin(1234567 - hub->Properties().Coin(), "Test");
    SetGems(0);
    SetVouchers(1000);
    SetEnergy(49);
    UIMoney* bar = MakeBar();
    ASSERT_NE(bar, nullptr);

    bar->Setup(true, true, true, true);
    EXPECT_EQ(bar->LblCoin()->text(), "1,234,567");
    EXPECT_EQ(bar->LblGem()->text(), "0");
    EXPECT_EQ(bar->LblVoucher()->text(), "1,000");
    EXPECT_EQ(bar->LblEnergy()->text(), "49/50");
    EXPECT_FLOAT_EQ(bar->SldEnergy()->maxValue(), 50);
    EXPECT_FLOAT_EQ(bar->SldEnergy()->value(), 49);
    EXPECT_TRUE(bar->ObjEnergyPacing()->activeSelf()) << "below the cap";

    // The second switch is the coin's, so only that counter may stay.
    bar->Setup(false, true, false, false);
    EXPECT_TRUE(Shown(bar->RectTranCoin()));
    EXPECT_FALSE(Shown(bar->RectTranGem()));
    EXPECT_FALSE(Shown(bar->RectTranEnergy()));
    EXPECT_FALSE(Shown(bar->RectTranVoucher()));

    SetEnergy(50);
    // Setup runs again after the energy change because it writes the label directly; no frames are
    // needed before "50/50" can be read.
    bar->Setup(false, false, true, false);
    EXPECT_EQ(bar->LblEnergy()->text(), "50/50");
    EXPECT_FALSE(bar->ObjEnergyPacing()->activeSelf()) << "at the cap";
}

TEST_F(UIMoneyTest, ALargeAmountShrinksOntoOneLineOfItsPill) {
    hub->Properties().AddCoin(10584 - hub->Properties().Coin(), "Test");
    UIMoney* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    bar->Setup(false, true, false, false);
    host::Text* label = bar->LblCoin();
    ASSERT_EQ(label->text(), "10,584");
    const host::TextLayout layout = label->GenerateLayout();
    EXPECT_EQ(layout.lineCount, 1);
    // The small margin allows for float rounding when the text is shrunk to just the width of its
    // label.
    EXPECT_LE(layout.width, label->rectTransform()->rect().width + 0.001f);
}

TEST_F(UIMoneyTest, SetPositionMovesOnlyThatCounter) {
    UIMoney* bar = MakeBar();
    // Read from the bar itself, so the check holds wherever the template places the gem counter.
    const host::Vector2 gem = bar->RectTranGem()->anchoredPosition();
    bar->SetPosition(MoneyType::Coin, 187, -12);
    EXPECT_EQ(bar->RectTranCoin()->anchoredPosition(), (host::Vector2{187, -12}));
    EXPECT_EQ(bar->RectTranGem()->anchoredPosition(), gem);
    bar->SetPosition(static_cast<MoneyType>(9), 1, 1);  // no such counter: nothing
    EXPECT_EQ(bar->RectTranGem()->anchoredPosition(), gem);
}

// A popup's band showing no counter would be a blank strip over the screen's own bar.
TEST_F(UIMoneyTest, ATopBandWithNoCounterShownIsHiddenAndComesBackWithOne) {
    host::GameObject* popup = host::DefaultControls::CreateUIObject("Popup");
    UIMoney* bar = UIMoney::CreateTopBand(popup->transform());
    ASSERT_NE(bar, nullptr);
    // The band is the bar's parent, so ShowOnly has to switch an object above the bar and not just
    // the counters in it.
    host::GameObject* band = bar->transform()->parent()->gameObject();
    bar->ShowOnly(false, false, false, false);
    EXPECT_FALSE(band->activeSelf());
    bar->ShowOnly(false, true, false, false);
    EXPECT_TRUE(band->activeSelf());
    EXPECT_TRUE(Shown(bar->RectTranCoin()));
}

TEST_F(UIMoneyTest, TheRefillPanelIsHiddenAtCreation) {
    UIMoney* bar = MakeBar();
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Hidden);
    // The object is checked as well as the state, since a panel marked hidden on an active object
    // would still be drawn.
    EXPECT_FALSE(bar->EnergyTimer()->gameObject()->activeSelf());
}

TEST_F(UIMoneyTest, TheControllerAppliesItsSwitchesAndPositionsWhenFirstActive) {
    UIMoney* bar = MakeBar();
    host::GameObject* go = host::GameObject::Create("Controller");
    // Switched off before the component is added, so the controller can't apply its defaults
    // before the fields below are set.
    go->SetActive(false);
    auto* controller = go->AddComponent<UIMoneyController>();
    controller->UiMoney = bar;
    controller->_isShowGem = false;
    controller->_isShowVoucher = false;
    controller->_coinPosition = {180, -10};
    controller->_energyPosition = {-50, -10};
    Frames(1);
    EXPECT_TRUE(Shown(bar->RectTranGem())) << "not yet active";

    go->SetActive(true);
    // The controller applies its settings in its first active frame, so the bar is read only after
    // one has run.
    Frames(1);
    EXPECT_FALSE(Shown(bar->RectTranGem()));
    EXPECT_FALSE(Shown(bar->RectTranVoucher()));
    EXPECT_TRUE(Shown(bar->RectTranCoin()));
    EXPECT_EQ(bar->RectTranCoin()->anchoredPosition(), (host::Vector2{180, -10}));
    EXPECT_EQ(bar->RectTranEnergy()->anchoredPosition(), (host::Vector2{-50, -10}));
}

// A bar with all four counters on and known amounts: 250 coins, 100 gems, 10 vouchers and 10
// energy. The amounts are set before the bar is made, so no count is running when a test starts.
class UIMoneyCountTest : public testing::MoneyFixture {
protected:
    UIMoneyCountTest() {
        SetGems(100);
        SetVouchers(10);
        SetEnergy(10);
        hub->Properties().AddCoin(250 - hub->Properties().Coin(), "Test");
        bar = MakeBar();
        bar->Setup(true, true, true, true);
    }
    // Reads the scale of the animated object under the counter, not of the counter itself.
    static host::Vector3 Scale(host::RectTransform* counter) {
        return counter->gameObject()
            ->GetComponentInChildren<tarn::ui::UIAnimationComponent>()
            ->transform()
            ->localScale();
    }
    // An exact comparison, so a counter at rest must be back at a scale of precisely 1.
    static bool Punching(host::RectTransform* counter) { return Scale(counter) != host::Vector3{1, 1, 1}; }
    UIMoney* bar = nullptr;
};

TEST_F(UIMoneyCountTest, AGainCountsTheLabelUpOverOneSecondAndPunchesOnlyThatCounter) {
    hub->Properties().AddCoin(1500, "Test");
    // The hub already holds 1,750 here, but no frame has run, so the label still shows the old
    // amount.
    EXPECT_EQ(bar->LblCoin()->text(), "250");
    Frames(6);
    EXPECT_TRUE(Punching(bar->RectTranCoin()));
    EXPECT_FALSE(Punching(bar->RectTranVoucher()));
    // Thirty frames in all, about half of the count, so the label must lie strictly between 250
    // and 1,750.
    Frames(24);
    const int midway = Amount(bar->LblCoin()->text());
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 1750);
    // With these, 62 frames have run, just past the end of the one-second count.
    Frames(32);
    EXPECT_EQ(bar->LblCoin()->text(), "1,750");

    hub->Properties().AddVoucher(5, "Test");
    Frames(6);
    EXPECT_TRUE(Punching(bar->RectTranVoucher()));
    Frames(60);
    EXPECT_EQ(bar->LblVoucher()->text(), "15");
    // The voucher count must leave the finished coin label alone.
    EXPECT_EQ(bar->LblCoin()->text(), "1,750");
}

TEST_F(UIMoneyCountTest, AChangeDuringACountGoesOnFromWhatTheLabelShows) {
    hub->Properties().AddGem(900, "Test");  // 100 -> 1,000
    Frames(30);
    // The value the second count has to start from. Starting again from 1,000, the first count's
    // target, would put the label above it and fail the check in the loop.
    const int shown = Amount(bar->LblGem()->text());
    hub->Properties().SubtractGem(500, "Test");  // 1,000 -> 500
    // Reads the label on each of the 70 frames, since a jump back could last a single frame. The
    // lower bound also catches a count that runs past 500.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        const int now = Amount(bar->LblGem()->text());
        EXPECT_LE(now, shown) << "never back to the first count's values";
        EXPECT_GE(now, 500);
    }
    EXPECT_EQ(bar->LblGem()->text(), "500");
}

TEST_F(UIMoneyCountTest, EnergyCountsInWholeUnitsBelowTheValueAndAHiddenCounterStillCounts) {
    // The third switch is the energy's, so its counter is hidden for the rest of this test.
    bar->Setup(true, true, false, true);
    hub->Energy().AddEnergy(3, "Test");
    Frames(20);
    const std::string text = bar->LblEnergy()->text();
    // On the way from 10 to 13 the label shows whole units and must not reach 13 early, which
    // leaves 10, 11 or 12.
    EXPECT_TRUE(text == "10/50" || text == "11/50" || text == "12/50") << text;
    Frames(50);
    EXPECT_EQ(bar->LblEnergy()->text(), "13/50");
    EXPECT_FLOAT_EQ(bar->SldEnergy()->value(), 13);
}

TEST_F(UIMoneyCountTest, TheRefillTextShowsMinutesAndSecondsOfTheTimeLeft) {
    testing::UseMoneyTerms();
    // The hour is left out of the text: 3,725 seconds are 1 hour, 2 minutes and 5 seconds, and
    // show as 02:05.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{185, "+1 in 03:05"}, {3725, "+1 in 02:05"}, {0, "+1 in 00:00"}, {59, "+1 in 00:59"}};
    for (const auto& c : cases) {
        // Switched off before each call, so the check below proves that the countdown itself
        // switches it on.
        bar->ObjEnergyPacing()->SetActive(false);
        bar->OnPacingCountdown(c.seconds);
        EXPECT_TRUE(bar->ObjEnergyPacing()->activeSelf());
        EXPECT_EQ(bar->GlyEnergyPacing()->text(), c.text);
    }
}

TEST_F(UIMoneyCountTest, AtTheCapTheRefillPanelHidesWithItsAnimation) {
    // Energy is 10 and the panel is hidden, the one combination in which this click opens the
    // panel.
    bar->OnBgEnergyClick();
    Frames(30);
    ASSERT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Shown);
    SetEnergy(49);
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Shown)
        << "below the cap it stays";
    SetEnergy(50);
    // No frame has run since the change: the energy event starts the hide straight away, and the
    // frames below only finish it.
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Hiding);
    Frames(30);
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Hidden);

    // The countdown at the cap only hides.
    SetEnergy(20);
    bar->OnBgEnergyClick();
    Frames(30);
    // 20 + 30 reaches the cap of 50, so the panel just opened hides again.
    hub->Energy().AddEnergy(30, "Test");
    Frames(30);
    // A marker text: if the countdown wrote its line at the cap, this would be replaced.
    bar->GlyEnergyPacing()->SetText("kept");
    bar->OnPacingCountdown(100);
    EXPECT_EQ(bar->GlyEnergyPacing()->text(), "kept");
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Hidden);
}

class UIMoneyButtonTest : public testing::MoneyFixture {
protected:
    // Gives the request of a fully shown shop and null in any other state, so a null result also
    // serves as proof that a press opened nothing.
    std::shared_ptr<UIShopDlg::ItemTypeToBuy> Request() {
        tarn::ui::UIPopup* shop = popupManager()->GetPopup("Shop");
        if (!shop || shop->VisibilityState() != tarn::ui::VisibilityState::Shown) return nullptr;
        return shop->ParameterAs<UIShopDlg::ItemTypeToBuy>();
    }
    // A request from a plus button names a currency but no missing amount. With a null request the
    // first check fails and leaves the helper before the pointer is used.
    static void ExpectPlainRequest(const std::shared_ptr<UIShopDlg::ItemTypeToBuy>& r, ItemType type) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Type, type);
        EXPECT_EQ(r->AmountRequire, 0);
        EXPECT_FALSE(r->isLacked);
        EXPECT_FALSE(r->isShowPopupPrevious);
        EXPECT_EQ(r->TypeShowAgain, ItemType::None);
    }
};

TEST_F(UIMoneyButtonTest, TheCoinEnergyAndGemPlusButtonsOpenTheBuyMorePopupForTheirCurrency) {
    LoadShop({{1, "Coin", 1000}, {3, "Energy", 5}, {5, "Gem", 40}});
    UIMoney* bar = MakeBar();
    // Pointers to the handlers let the three buttons run through the same steps.
    const struct {
        void (UIMoney::*button)();
        ItemType type;
    } cases[] = {{&UIMoney::OnAddCoinClick, ItemType::Coin},
                 {&UIMoney::OnAddEnergyClick, ItemType::Energy},
                 {&UIMoney::OnAddGemClick, ItemType::Gem}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A shop still open from the previous case would be re-aimed instead of opened, so it is
        // closed first.
        if (shop()) shop()->Hide(true);
        (bar->*c.button)();
        Frames(2);
        ExpectPlainRequest(Request(), c.type);
    }
}

TEST_F(UIMoneyButtonTest, TheGemPlusInsideAnOpenBuyMorePopupReAimsThatPopup) {
    LoadShop({{1, "Coin", 1000}, {5, "Gem", 40}});
    UIMoney* bar = MakeBar();
    UIShopDlg* dlg = OpenShop({ItemType::Coin, 300, true, false, ItemType::None});
    int shows = 0;
    // Subscribed after the shop has opened, so that first opening is not counted.
    popupManager()->OnShowPopup.Subscribe([&](const std::string&) { ++shows; });
    bar->OnAddGemClick();
    Frames(2);
    EXPECT_EQ(shows, 0) << "no second opening";
    EXPECT_EQ(dlg->ItemToBuy().Type, ItemType::Gem);
    EXPECT_FALSE(dlg->ItemToBuy().isLacked);
    // The list is rebuilt too: the gem row 5 is left and the coin row 1 is gone.
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{5}));
}

TEST_F(UIMoneyButtonTest, AShownShopThatIsNotTheBuyMorePopupIsLoggedAndAFreshRequestOpens) {
    engine->templates().Register("PlainShop", [] { return testing::BuildInstantPopup("Shop"); });
    // Points the name "Shop" at a popup of another class. This has to happen before the first
    // show, so that the manager builds the plain one.
    for (auto& link : popupManager()->database.database)
        if (link.name == "Shop") link.templateName = "PlainShop";
    UIMoney* bar = MakeBar();
    tarn::ui::UIManager::ShowPopup("Shop");
    Frames(2);
    log->Clear();
    bar->OnAddGemClick();
    Frames(2);
    EXPECT_TRUE(Logged("popup shop is null"));
    ExpectPlainRequest(Request(), ItemType::Gem);
}

// Counts the clicks in place of switching tabs, so the test needs no real shop tabs.
class FakeShopTabs : public UIShopTabManager {
public:
    void OnVoucherClick() override { ++voucherClicks; }
    int voucherClicks = 0;
};

TEST_F(UIMoneyButtonTest, TheVoucherPlusOpensTheShopsVoucherTabOnlyInTheMenu) {
    UIMoney* bar = MakeBar();
    bar->OnAddVoucherClick();  // no menu: nothing, and no error
    EXPECT_FALSE(Logged("UISceneMenu"));

    host::GameObject* go = host::GameObject::Create("Menu");
    auto* tabs = go->AddComponent<FakeShopTabs>();
    auto* view = go->AddComponent<UIMainMenuShopView>();
    // The press travels from the bar to the menu, on to its shop view and then to the tab manager,
    // so each link is set by hand before the second press.
    view->SetShopTabManager(tabs);
    auto* menu = go->AddComponent<UISceneMenu>();
    menu->SetShopView(view);
    Frames(1);
    bar->OnAddVoucherClick();
    EXPECT_EQ(tabs->voucherClicks, 1);
}

TEST_F(UIMoneyButtonTest, TheEnergyBackgroundShowsTheRefillPanelBelowTheCapElseOpensTheBuyMorePopup) {
    LoadShop({{3, "Energy", 5}});
    using tarn::ui::VisibilityState;
    // A shown panel sends the click to the shop at any of the energies tried. A hidden one opens
    // below the cap (49) and gives way to the shop at it (50), and a panel in the middle of its
    // animation ignores the click.
    const struct {
        VisibilityState panel;
        int energy;
        bool opensShop;
        VisibilityState after;
    } cases[] = {
        {VisibilityState::Shown, 20, true, VisibilityState::Shown},
        {VisibilityState::Shown, 50, true, VisibilityState::Shown},
        {VisibilityState::Hidden, 49, false, VisibilityState::Showing},
        {VisibilityState::Hidden, 50, true, VisibilityState::Hidden},
        {VisibilityState::Showing, 20, false, VisibilityState::Showing},
        {VisibilityState::Hiding, 20, false, VisibilityState::Hiding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.panel) << " at " << c.energy);
        if (shop()) shop()->Hide(true);
        SetEnergy(c.energy);
        UIMoney* bar = MakeBar();
        tarn::ui::UIAnimationComponent* panel = bar->EnergyTimer();
        // State and object are set together by hand, which puts the panel into each state without
        // playing its animation.
        panel->gameObject()->SetActive(c.panel != VisibilityState::Hidden);
        panel->VisibilityState = c.panel;
        bar->OnBgEnergyClick();
        Frames(2);
        if (c.opensShop)
            ExpectPlainRequest(Request(), ItemType::Energy);
        else
            EXPECT_FALSE(Request());
        // Two frames after the click the panel may be showing or already shown, so this only rules
        // out hidden.
        if (c.after == VisibilityState::Showing)
            EXPECT_NE(panel->VisibilityState, VisibilityState::Hidden);
        else
            EXPECT_EQ(panel->VisibilityState, c.after);
        // Each case makes its own bar, and the old one must be gone before the next energy change.
        host::Object::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(UIMoneyButtonTest, ADestroyedBarLeavesTheHubsEventsAsItFoundThem) {
    PlayerProperty& p = hub->Properties();
    PlayerEnergy& e = hub->Energy();
    // Counted before the bar exists, since the hub may have other listeners; the test compares
    // against these numbers and not against 0.
    const std::size_t before[] = {p.EventChangeCoin.Count(), p.EventChangeGem.Count(),
                                  p.EventChangeVoucher.Count(), e.EventChangeEnergy.Count(),
                                  e.EventChangeEnergyPacingCountdown.Count()};
    UIMoney* bar = MakeBar();
    // Proves that the bar does subscribe; without it, the equal counts below would also pass for a
    // bar that never listened.
    EXPECT_EQ(p.EventChangeCoin.Count(), before[0] + 1);
    host::Object::DestroyImmediate(bar->gameObject());
    const std::size_t after[] = {p.EventChangeCoin.Count(), p.EventChangeGem.Count(),
                                 p.EventChangeVoucher.Count(), e.EventChangeEnergy.Count(),
                                 e.EventChangeEnergyPacingCountdown.Count()};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    // A handler left behind would run here on a destroyed bar.
    p.AddCoin(5, "Test");  // nothing left to reach the bar
}

}  // namespace
}  // namespace velmo
