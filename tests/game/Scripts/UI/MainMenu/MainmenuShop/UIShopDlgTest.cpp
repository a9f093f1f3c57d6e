/*
 * Drives the buy-more popup through its requests and reads back its texts, the ids of the offered
 * rows and two stored preference keys. A request chooses the header, the rows and the missing
 * line; an opening without a usable request leaves the former content in place. The close button
 * is more than a hide: it can reopen the popup on a second currency, or record an energy offer
 * when energy is low and a newer theme is finished. The back key does neither.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/QLXDefine.h"
#include "host/core/GameObject.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/storage/PlayerPrefs.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"

namespace velmo {
namespace {

using testing::ShopFixture;
using Request = UIShopDlg::ItemTypeToBuy;
using tarn::ui::VisibilityState;

// Each field of the second request differs from its default, so a value lost in the constructor or
// in the copy would show.
TEST(UIShopDlgRequest, DefaultsToAllZeroAndTheConstructorSetsTheFieldsInOrder) {
    const Request none;
    EXPECT_EQ(none.Type, ItemType::None);
    EXPECT_EQ(none.AmountRequire, 0);
    EXPECT_FALSE(none.isLacked);
    EXPECT_FALSE(none.isShowPopupPrevious);
    EXPECT_EQ(none.TypeShowAgain, ItemType::None);

    const Request r(ItemType::Energy, 12, true, true, ItemType::Gem);
    const Request copy = r;
    EXPECT_EQ(copy.Type, ItemType::Energy);
    EXPECT_EQ(copy.AmountRequire, 12);
    EXPECT_TRUE(copy.isLacked);
    EXPECT_TRUE(copy.isShowPopupPrevious);
    EXPECT_EQ(copy.TypeShowAgain, ItemType::Gem);
}

class UIShopDlgTest : public ShopFixture {
protected:
    // Coin and Energy have two rows each, Gem and Hint one. The tests tell offers apart by these
    // row ids, so changing an id here changes their expected lists.
    UIShopDlgTest() {
        LoadShop({{1, "Coin", 1000}, {2, "Coin", 10000}, {3, "Energy", 5}, {4, "Energy", 20}, {5, "Gem", 40},
                  {6, "Hint", 2}});
    }
    // The fallbacks, 0 here and "none" for the time, let a test see that a key was not written.
    int SpecialId() { return host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy, 0); }
    std::string OfferTime() { return host::PlayerPrefs::GetString(QLXDefine::KeySpecialEnergyTimeOffer, "none"); }
};

TEST_F(UIShopDlgTest, TheHeaderNamesTheCurrencyAndTheMissingLineShowsOnlyWhenShort) {
    UIShopDlg* dlg = OpenShop({ItemType::Energy, 12, true, false, ItemType::None});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TxtNeedMore()->text(), "Need more Energy");
    EXPECT_TRUE(dlg->TxtYouAreMissing()->gameObject()->activeSelf());
    EXPECT_EQ(dlg->TxtYouAreMissing()->text(), "You are missing 12");
    EXPECT_FALSE(dlg->TopMenuBar()->activeSelf());
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{3, 4}));
    // The icon takes the id of the first row offered, here 3 out of 3 and 4.
    EXPECT_EQ(dlg->Icon()->Id(), "3");
    EXPECT_EQ(dlg->Icon()->Type(), ItemType::Energy);

    // The bar is switched on by hand so that the check below proves UpdateData hides it itself,
    // and not that it was still hidden from the opening.
    dlg->TopMenuBar()->SetActive(true);
    dlg->UpdateData({ItemType::Energy, 0, false, false, ItemType::None});
    EXPECT_FALSE(dlg->TxtYouAreMissing()->gameObject()->activeSelf());
    EXPECT_FALSE(dlg->TopMenuBar()->activeSelf());
}

TEST_F(UIShopDlgTest, EachCurrencyOffersItsOwnRowsAndAnyOtherGetsTheCoinRowsUnderItsOwnName) {
    const struct {
        ItemType wanted;
        const char* header;
        std::vector<int> rows;
        // Whether the log must hold "not found", which goes with the fallback to the coin rows.
        bool notFound;
    } cases[] = {
        {ItemType::Coin, "Need more Coins", {1, 2}, false},  {ItemType::Gem, "Need more Gems", {5}, false},
        {ItemType::HintPoint, "Need more Hints", {6}, false}, {ItemType::Wood, "Need more Wood", {1, 2}, true},
        {ItemType::None, "Need more 0", {1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wanted));
        // Without clearing, a message logged by an earlier case would count for this one.
        log->Clear();
        // There is no popup yet in the first case; in the later ones the open popup is closed
        // before the next request.
        if (shop()) shop()->Hide(true);
        UIShopDlg* dlg = OpenShop({c.wanted, 0, false, false, ItemType::None});
        EXPECT_EQ(dlg->TxtNeedMore()->text(), c.header);
        EXPECT_EQ(ShownRowIds(), c.rows);
        EXPECT_EQ(Logged("not found"), c.notFound);
        // The icon keeps the type that was asked for even where coin rows fill the offers: Wood
        // shows rows 1 and 2 but stays Wood.
        EXPECT_EQ(dlg->Icon()->Type(), c.wanted);
    }
}

TEST_F(UIShopDlgTest, SevenRowsShowSixOffersAndACurrencyWithoutRowsShowsNoneAndKeepsTheIcon) {
    LoadShop({{11, "Gem", 5}, {12, "Gem", 40}, {13, "Gem", 110}, {14, "Gem", 230}, {15, "Gem", 500},
              {16, "Gem", 1500}, {17, "Gem", 5}});
    UIShopDlg* dlg = OpenShop({ItemType::Gem, 0, false, false, ItemType::None});
    // The seventh row, id 17, is left out; the others keep their table order.
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{11, 12, 13, 14, 15, 16}));

    // The new table holds only gems, so Energy finds no row. The header still changes, but with no
    // first row to take from the icon stays on Gem.
    dlg->UpdateData({ItemType::Energy, 3, true, false, ItemType::None});
    EXPECT_EQ(dlg->TxtNeedMore()->text(), "Need more Energy");
    EXPECT_TRUE(ShownRowIds().empty());
    EXPECT_EQ(dlg->Icon()->Type(), ItemType::Gem);
}

TEST_F(UIShopDlgTest, AnOpeningWithoutARequestOrWithAnotherRecordShowsTheOldContent) {
    UIShopDlg* dlg = OpenShop({ItemType::Gem, 7, true, false, ItemType::None});
    dlg->Hide(true);
    // No parameter is passed, so the popup must still show the gem request from before it was
    // hidden.
    tarn::ui::UIManager::ShowPopup("Shop");
    Frames(2);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown);
    EXPECT_EQ(dlg->TxtYouAreMissing()->text(), "You are missing 7");
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{5}));

    dlg->Hide(true);
    // The parameter belongs to another popup's type. It is reported in the log and the earlier
    // request stays in force.
    tarn::ui::UIManager::ShowPopup("Shop", std::make_shared<UIRewardDlg::Param>());
    Frames(2);
    EXPECT_EQ(dlg->ItemToBuy().Type, ItemType::Gem);
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{5}));
    EXPECT_TRUE(Logged("not a buy-more request"));
}

TEST_F(UIShopDlgTest, ClosingWithShowAgainReopensTheSamePopupOnTheSecondCurrencyThenClosesOrdinarily) {
    UIShopDlg* dlg = OpenShop({ItemType::Coin, 300, true, true, ItemType::Gem});
    dlg->OnCloseShopClick();
    Frames(2);
    // The same popup object is reused, so pointers to it stay valid across the reopening.
    ASSERT_EQ(shop(), dlg);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown);
    EXPECT_EQ(dlg->ItemToBuy().Type, ItemType::Gem);
    // The reopened request has its flag cleared, which ends the chain: the next close hides the
    // popup for good and does not open it again.
    EXPECT_FALSE(dlg->ItemToBuy().isShowPopupPrevious);
    EXPECT_EQ(dlg->TxtNeedMore()->text(), "Need more Gems");
    EXPECT_FALSE(dlg->TxtYouAreMissing()->gameObject()->activeSelf());
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{5}));

    dlg->OnCloseShopClick();
    Frames(2);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Hidden);
}

TEST_F(UIShopDlgTest, TheReopenWhileTheCloseAnimationRunsEndsShownOnTheSecondCurrency) {
    UIShopDlg* dlg = OpenShop({ItemType::Coin, 300, true, true, ItemType::Gem});
    auto* controller = dlg->gameObject()->GetComponent<tarn::ui::UIPopupController>();
    // With a real animation the popup is still hiding when the reopening is asked for, so the show
    // has to wait for the hide to end.
    controller->HideBehavior.InstantAnimation = false;  // the template's own shrink
    dlg->OnCloseShopClick();
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Hiding);
    Frames(30);  // the hide ends, then the waiting show runs
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Shown);
    EXPECT_EQ(dlg->ItemToBuy().Type, ItemType::Gem);
    EXPECT_EQ(ShownRowIds(), (std::vector<int>{5}));
}

TEST_F(UIShopDlgTest, ClosingAnEnergyRequestAtNineOrLessStartsTheOfferWindowOnlyWhenTheLastFinishedThemeGrew) {
    room().CompleteRoom(100000, 0, false);
    room().CompleteRoom(100001, 0, false);  // theme 520010 finished
    // Ten is just above the limit, so even with a finished theme neither key is written.
    SetEnergy(10);
    OpenShop({ItemType::Energy, 0, false, false, ItemType::None})->OnCloseShopClick();
    EXPECT_EQ(SpecialId(), 0);
    EXPECT_EQ(OfferTime(), "none");

    SetEnergy(9);
    OpenShop({ItemType::Energy, 0, false, false, ItemType::None})->OnCloseShopClick();
    // The stored id was still 0 and 520010 is greater, so both the id and the current second are
    // written.
    EXPECT_EQ(SpecialId(), 520010);
    EXPECT_EQ(OfferTime(), std::to_string(QLXTimeUtil::UtcSecondNow()));

    // A marker replaces the time because a second write within the same second could not be told
    // from no write. The theme id now equals the stored one, so the marker must survive.
    host::PlayerPrefs::SetString(QLXDefine::KeySpecialEnergyTimeOffer, "earlier");
    OpenShop({ItemType::Energy, 0, false, false, ItemType::None})->OnCloseShopClick();
    EXPECT_EQ(SpecialId(), 520010);
    EXPECT_EQ(OfferTime(), "earlier");

    room().CompleteRoom(100002, 0, false);
    room().CompleteRoom(100003, 0, false);  // 520011 finished: a greater id
    OpenShop({ItemType::Energy, 0, false, false, ItemType::None})->OnCloseShopClick();
    EXPECT_EQ(SpecialId(), 520011);
    EXPECT_NE(OfferTime(), "earlier");
}

TEST_F(UIShopDlgTest, ClosingACoinOrGemRequestOrClosingByTheBackKeyNeverTouchesTheOfferKeys) {
    room().CompleteRoom(100000, 0, false);
    room().CompleteRoom(100001, 0, false);
    // No energy and a finished theme meet the other conditions for the offer, so only the
    // request's type can hold it back.
    SetEnergy(0);
    for (ItemType type : {ItemType::Coin, ItemType::Gem})
        OpenShop({type, 0, false, false, ItemType::None})->OnCloseShopClick();
    // The back key closes through the base popup: no reopen and no offer window.
    UIShopDlg* dlg = OpenShop({ItemType::Energy, 0, false, true, ItemType::Gem});
    // This Energy request would qualify for the offer and also carries the reopen flag, so the
    // back key is shown to skip both paths.
    dlg->OnBackClick();
    Frames(2);
    EXPECT_EQ(dlg->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(SpecialId(), 0);
    EXPECT_EQ(OfferTime(), "none");
}

}  // namespace
}  // namespace velmo
