/*
 * Opens the message box through the popup manager and checks what its buttons do to the player's
 * amounts, to the caller's callback and to the box itself. Offer builds the request, Show opens it
 * and waits out the animation, and the tests call the button handlers directly. Each action the
 * box sends back lands in the answers list, and the box gets the fixture's reply in return. A
 * purchase goes on over several frames, so the tests check once right after the press and again
 * once the frames have run.
 */
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

using MessageBoxType = tarn::ui::UIMessageBox::MessageBoxType;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;
using tarn::ui::VisibilityState;

class UIQLXMessagePopupTest : public testing::ShopFixture {
protected:
    // The template has to be registered before Show asks for "MessageBox" by name. The blocker and
    // the jump manager sit on the same canvas, and one frame passes before the first box opens.
    UIQLXMessagePopupTest() {
        UIQLXMessagePopup::RegisterTemplate(engine->templates());
        host::Transform* canvas = uiRoot->GetComponentInChildren<host::Canvas>()->transform();
        blocker = UIInputBlockingPanel::Create(canvas);
        jumps = UIDoJumpManager::Create(canvas);
        Frames(1);
    }

    // An offer answered into `answers`; the callback's reply is `reply`.
    std::shared_ptr<UIQLXMessagePopup::Param> Offer(int id, int count, AdsType ads = AdsType::Unknow) {
        auto p = std::make_shared<UIQLXMessagePopup::Param>();
        p->MessageBoxType = MessageBoxType::AdsOrBuy;
        p->MessageBody = "More time?";
        p->costResourceId = id;
        p->costResourceCount = count;
        p->adsType = ads;
        // The reply is read at the moment of the call, not when the offer is built, so a test can
        // change it between two presses on the same box. The lambda holds the fixture by pointer
        // and must not outlive it.
        p->OnMessageBoxActionCallback = [this](MessageBoxAction a) {
            answers.push_back(a);
            return reply;
        };
        return p;
    }
    UIQLXMessagePopup* Show(std::shared_ptr<tarn::ui::UIParam> p) {
        tarn::ui::UIManager::ShowPopup("MessageBox", std::move(p));
        Frames(30);  // the whole show
        return box();
    }
    UIQLXMessagePopup* box() {
        // The cast gives null both when there is no such popup and when the popup is of another
        // class.
        return dynamic_cast<UIQLXMessagePopup*>(popupManager()->GetPopup("MessageBox"));
    }
    // Needs an existing box, since the pointer is used without a check.
    host::GameObject* Bar() { return box()->_uiMoneyController->gameObject(); }
    std::shared_ptr<UIShopDlg::ItemTypeToBuy> ShopRequest() {
        UIShopDlg* dlg = shop();
        // A shop that exists but is not fully shown also gives null, so a request left from an
        // earlier opening is not taken for a new one.
        if (!dlg || dlg->VisibilityState() != VisibilityState::Shown) return nullptr;
        return dlg->ParameterAs<UIShopDlg::ItemTypeToBuy>();
    }
    void SetCoins(int coins) {
        PlayerProperty& p = hub->Properties();
        // Works by difference: going from 500 to 100 subtracts 400, and an equal amount does
        // neither step.
        if (coins > p.Coin()) p.AddCoin(coins - p.Coin(), "Test");
        if (coins < p.Coin()) p.SubtractCoin(p.Coin() - coins, "Test");
    }
    int SavedGems() {
        Settle();
        const auto model = Stored("PropertiesModel");
        // The -1 stands for no stored model or no gem entry, so it can't be mistaken for a saved
        // balance of 0.
        return model ? model->value("Gem", -1) : -1;
    }

    std::vector<MessageBoxAction> answers;
    bool reply = true;
    UIInputBlockingPanel* blocker = nullptr;
    UIDoJumpManager* jumps = nullptr;
};

TEST_F(UIQLXMessagePopupTest, ThePriceShowsItsAmountInTheColourOfWhetherThePlayerCanPay) {
    // Ids 1, 2 and 3 are paid in coins, gems and energy. Holding exactly the price is enough (10
    // of 10), and a price of 0 shows no text but still counts as payable.
    const struct {
        int id, count, held;
        const char* text;
        bool enough;
    } cases[] = {
        {2, 10, 25, "10", true}, {2, 10, 10, "10", true},    {2, 10, 4, "10", false},
        {2, 0, 0, "", true},     {1, 100, 50, "100", false}, {3, 5, 20, "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " x" << c.count << " holding " << c.held);
        // The two other resources are set to 0, so a box that compared the price with the wrong
        // one would show the wrong colour in the payable rows.
        SetGems(c.id == 2 ? c.held : 0);
        SetCoins(c.id == 1 ? c.held : 0);
        SetEnergy(c.id == 3 ? c.held : 0);
        UIQLXMessagePopup* dlg = Show(Offer(c.id, c.count));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->_costResourceCount->text(), c.text);
        const host::Color colour = dlg->_costResourceCount->color();
        EXPECT_EQ(colour, c.enough ? dlg->_colorCanBuyResource : dlg->_colorLackOfResource);
        dlg->Hide(true);
    }
}

TEST_F(UIQLXMessagePopupTest, BuyingWithEnoughGemsTakesTheShownPriceFliesItAndOnlyThenAccepts) {
    SetGems(25);
    // The saved amount is read before the purchase, so the later 18 is known to come from this
    // press.
    const int before = SavedGems();
    UIQLXMessagePopup* dlg = Show(Offer(2, 7));
    EXPECT_TRUE(Bar()->activeSelf()) << "the bar shows once the offer is open";
    EXPECT_EQ(box()->_uiMoneyController->UiMoney->LblGem()->text(), "25");

    dlg->OnBuyNotAdsClick();
    dlg->OnBuyNotAdsClick();  // a second tap during the flight pays nothing more
    // 25 - 7 = 18; a second payment would leave 11.
    EXPECT_EQ(hub->Properties().Gem(), 18);
    EXPECT_EQ(before, 25);
    EXPECT_EQ(SavedGems(), 18);
    EXPECT_TRUE(answers.empty()) << "not before the gems have flown";
    // Sixty frames cover the flight, and the single entry shows that the second tap added no
    // answer either.
    Frames(60);
    EXPECT_EQ(answers, std::vector<MessageBoxAction>{MessageBoxAction::Accept});
    EXPECT_NE(dlg->VisibilityState(), VisibilityState::Shown);
}

TEST_F(UIQLXMessagePopupTest, ShortOfTheResourceBuyOpensTheBuyMorePopupForTheMissingAmountAndStays) {
    // The shop gets a row for each of the three currencies that the cases run short of.
    LoadShop({{1, "Coin", 1000}, {3, "Energy", 5}, {5, "Gem", 40}});
    const struct {
        int id, count, held;
        ItemType type;
        int missing;
    } cases[] = {
        {2, 10, 4, ItemType::Gem, 6}, {1, 100, 30, ItemType::Coin, 70}, {3, 5, 2, ItemType::Energy, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Closes the shop left by the previous case, whose request would otherwise still be there
        // to read.
        if (shop()) shop()->Hide(true);
        SetGems(c.id == 2 ? c.held : 0);
        SetCoins(c.id == 1 ? c.held : 0);
        SetEnergy(c.id == 3 ? c.held : 0);
        UIQLXMessagePopup* dlg = Show(Offer(c.id, c.count));
        dlg->OnBuyNotAdsClick();
        Frames(2);
        const auto request = ShopRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Type, c.type);
        // The amount asked for is the price less what is held: 10 - 4 = 6, 100 - 30 = 70 and 5 - 2
        // = 3.
        EXPECT_EQ(request->AmountRequire, c.missing);
        EXPECT_TRUE(request->isLacked);
        EXPECT_FALSE(request->isShowPopupPrevious);
        EXPECT_EQ(request->TypeShowAgain, ItemType::None);
        EXPECT_EQ(hub->Properties().Gem(), c.id == 2 ? c.held : 0) << "nothing taken";
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown) << "the box stays under it";
        dlg->Hide(true);
    }
}

TEST_F(UIQLXMessagePopupTest, APriceInAnotherResourceIsNotTakenAndIsAcceptedAtOnce) {
    SetCoins(500);
    UIQLXMessagePopup* dlg = Show(Offer(1, 100));
    // Emptied so that the line looked for below can only come from this press.
    log->Clear();
    dlg->OnBuyNotAdsClick();
    EXPECT_TRUE(Logged("Need check for other resources Coin"));
    EXPECT_EQ(answers, std::vector<MessageBoxAction>{MessageBoxAction::Accept});
    EXPECT_EQ(hub->Properties().Coin(), 500);
}

TEST_F(UIQLXMessagePopupTest, TheAdsAnswerGoesToTheCallerAndTheBoxStaysWhileNoVideoIsReady) {
    UIQLXMessagePopup* dlg = Show(Offer(2, 10, AdsType::Bonus_Time));
    EXPECT_TRUE(dlg->_imgDisable->activeSelf()) << "no video here";
    dlg->OnAdsNotBuyClick();
    EXPECT_EQ(answers, std::vector<MessageBoxAction>{MessageBoxAction::AdsAccept});
    Frames(30);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown);

    reply = false;
    dlg->Hide(true);
    dlg = Show(Offer(2, 10));  // no ad check
    EXPECT_FALSE(dlg->_imgDisable->activeSelf());
    // Closing takes both a usable video button and a true reply. The first box had the reply but
    // no video, this press has the button but a false reply, and the next press has both.
    dlg->OnAdsNotBuyClick();
    Frames(30);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown) << "the caller said no";
    reply = true;
    dlg->OnAdsNotBuyClick();
    Frames(30);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Hidden);

    auto autoAds = Offer(0, 0);
    autoAds->MessageBoxType = MessageBoxType::AutoAds;
    dlg = Show(autoAds);
    // Drops the answers of the earlier presses, so the list compared below holds this box's alone.
    answers.clear();
    dlg->OnAutoAdsClick();
    Frames(30);
    EXPECT_EQ(answers, std::vector<MessageBoxAction>{MessageBoxAction::AdsAccept});
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Hidden);
}

TEST_F(UIQLXMessagePopupTest, EveryBoxHidesItsBarWhileOpeningAndBlocksInputThroughItsHide) {
    UIQLXMessagePopup* dlg = Show(Offer(2, 10));
    ASSERT_TRUE(Bar()->activeSelf());
    dlg->Hide(false);
    // Checked with no frame in between: the block starts with the call to Hide, not with the first
    // step of the animation.
    EXPECT_TRUE(blocker->IsBlocking()) << "while it hides";
    Frames(30);
    EXPECT_FALSE(blocker->IsBlocking());

    tarn::ui::UIManager::ShowMessage("Title", "Body", MessageBoxType::OK, {});
    // Two frames are far short of the thirty that Show waits, so the bar is looked at while the
    // box is still opening.
    Frame();
    Frame();
    EXPECT_FALSE(Bar()->activeSelf());
    Frames(30);
    EXPECT_FALSE(Bar()->activeSelf()) << "only the offer shows the bar";
    // The OK button ends in the same blocked hide as the direct call above.
    box()->OnOKClick();
    EXPECT_TRUE(blocker->IsBlocking());
    Frames(30);
    EXPECT_FALSE(blocker->IsBlocking());
}

}  // namespace
}  // namespace velmo
