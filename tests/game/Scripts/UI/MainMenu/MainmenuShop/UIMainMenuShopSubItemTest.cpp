/*
 * Drives a single shop offer from its table row to the player's balances. A test loads rows, sets
 * the offer up with one of them by id, and checks the amount, price, button and look that result.
 * The buying tests then set balances and tap the offer, which either takes the price, grants the
 * amount and opens the reward popup, or leaves the balances as they were. Gems are paid for with
 * vouchers and the other sellable kinds with gems. Refusals are seen through alerts or the log.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopSubItem.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"

namespace velmo {
namespace {

using testing::ShopFixture;
using testing::ShownRewards;

class UIMainMenuShopSubItemTest : public ShopFixture {
protected:
    // The offer is built without a row. It stays that way until Show is called, which the last
    // test relies on.
    UIMainMenuShopSubItemTest() {
        host::GameObject* parent = host::DefaultControls::CreateUIObject("Offers");
        offer = UIMainMenuShopSubItem::BuildTemplate(parent->transform());
    }
    // The offer set up with the row of that id from the loaded table.
    void Show(int id) { offer->Setup(*ConfigManager::ConfigShop().GetById(id)); }

    UIMainMenuShopSubItem* offer = nullptr;
};

TEST_F(UIMainMenuShopSubItemTest, TheOfferShowsItsAmountItsPriceOnTheRightButtonAndAdsAmounts) {
    // Rows with ads do not show their own amount: Coin 777 becomes 1000 for 25 gems, Energy 50
    // becomes 5 for 10 gems, and Gem 1500 becomes 5 for 6 vouchers.
    LoadShop({{1, "Coin", 10000}, {2, "Gem", 40}, {3, "Coin", 777, true}, {4, "Energy", 50, true},
              {5, "Hint", 12}, {6, "Gem", 1500, true}});
    const struct {
        int id;
        int amount;
        bool gems;
        const char* price;
    } cases[] = {
        {1, 10000, true, "250"}, {2, 40, false, "48"}, {3, 1000, true, "25"},
        {4, 5, true, "10"},      {5, 12, true, "200"}, {6, 5, false, "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Show(c.id);
        EXPECT_EQ(offer->Amount(), c.amount);
        EXPECT_EQ(offer->TxtAmount()->text(), std::to_string(c.amount));
        // Just one of the two buttons is on, and the price is read from that one.
        EXPECT_EQ(offer->BtnGem()->activeSelf(), c.gems);
        EXPECT_EQ(offer->BtnVoucher()->activeSelf(), !c.gems);
        EXPECT_EQ((c.gems ? offer->TxtGemCost() : offer->TxtVoucherCost())->text(), c.price);
        EXPECT_TRUE(offer->CanBuy());
        EXPECT_EQ(offer->Picture()->Id(), std::to_string(c.id));
        EXPECT_EQ(offer->Picture()->Type(), ItemType::Shop);
    }
}

TEST_F(UIMainMenuShopSubItemTest, TheLookIconBadgeAndSelectContentIdFollowTheRow) {
    LoadShop({{12, "Gem", 40, false, 15}, {13, "Energy", 5}});
    Show(12);
    EXPECT_TRUE(offer->DiscountBadge()->activeSelf());
    EXPECT_EQ(offer->TxtDiscount()->text(), "+15%");
    // The id joins the row's type and its id, so it differs between rows of the same currency.
    EXPECT_EQ(offer->SelectContent()->_itemId, "Gem_12");
    EXPECT_EQ(offer->SelectContent()->_contentType, ContentType::ShopView);
    EXPECT_EQ(offer->CurrencyIcon()->Id(), "2");
    EXPECT_EQ(offer->Frame()->color(), offer->_lookGem.frame);
    // A lambda, because the size has to be read again after the offer is set up with the second
    // row.
    auto size = [&] { return offer->CurrencyIcon()->gameObject()->GetComponent<host::RectTransform>()->sizeDelta(); };
    EXPECT_EQ(size().x, 32);
    EXPECT_EQ(size().y, 35);

    // The same offer is reused, so the badge left on by row 12 has to be switched off. The hidden
    // text is rewritten as well, to +0%.
    Show(13);
    EXPECT_FALSE(offer->DiscountBadge()->activeSelf());
    EXPECT_EQ(offer->TxtDiscount()->text(), "+0%");
    EXPECT_EQ(offer->CurrencyIcon()->Type(), ItemType::Energy);
    EXPECT_EQ(size().x, 25);
    EXPECT_EQ(size().y, 38);
}

TEST_F(UIMainMenuShopSubItemTest, ShortOfTheBalanceTheAlertNamesTheCurrencyAndNothingIsSpent) {
    LoadShop({{1, "Coin", 10000}, {2, "Gem", 110}});
    // Both balances fall short: 10000 coins cost 250 gems against 30, and 110 gems cost 128
    // vouchers against 100.
    SetGems(30);
    SetVouchers(100);
    const int coins = hub->Properties().Coin();
    Show(1);
    offer->OnButtonClick();
    Show(2);
    offer->OnButtonClick();
    // Alerts appear as toasts over several frames, so they get time to show before they are read.
    Frames(60);
    EXPECT_EQ(hub->Properties().Gem(), 30);
    EXPECT_EQ(hub->Properties().Voucher(), 100);
    EXPECT_EQ(hub->Properties().Coin(), coins);
    EXPECT_TRUE(ShownRewards().empty());
    const std::vector<std::string> alerts = Alerts();
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), "Error: Not enough Gems"), alerts.end());
}

TEST_F(UIMainMenuShopSubItemTest, BuyingTakesThePriceAndGrantsAtOnceThenShowsWhatArrived) {
    LoadShop({{2, "Gem", 110}, {3, "Energy", 20}});
    SetVouchers(200);
    const int gems = hub->Properties().Gem();
    Show(2);
    offer->OnButtonClick();
    Frames(2);
    // 110 gems cost 128 vouchers, and 200 - 128 = 72.
    EXPECT_EQ(hub->Properties().Voucher(), 72);
    EXPECT_EQ(hub->Properties().Gem(), gems + 110);
    ASSERT_EQ(ShownRewards().size(), 1u);
    EXPECT_EQ(ShownRewards()[0]->Type, UIRewardDlg::ViewType::Congratulation);
    EXPECT_EQ(ShownRewards()[0]->ListItems, (QLXItemList{QLXItem("2", 110)}));

    // The first purchase changed the gems, so the balance is set afresh: 20 energy cost 40 gems,
    // and 100 - 40 = 60.
    SetGems(100);
    SetEnergy(0);
    Show(3);
    offer->OnButtonClick();
    // No frame has passed since the tap, so price and grant must both be done inside
    // OnButtonClick, without waiting for the popup.
    EXPECT_EQ(hub->Properties().Gem(), 60);
    EXPECT_EQ(hub->Energy().Energy(), 20);
}

TEST_F(UIMainMenuShopSubItemTest, TheBoughtAmountStaysWhenTheRewardPopupIsClosedByTheBackKeyOrTheGameQuits) {
    LoadShop({{1, "Coin", 1000}});
    SetGems(100);
    const int coins = hub->Properties().Coin();
    Show(1);
    offer->OnButtonClick();
    Frames(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    // Closing the popup must neither cancel the grant nor repeat it, so the coins stand at exactly
    // 1000 more.
    popupManager()->GetPopup("Reward")->OnBackClick();
    EXPECT_EQ(hub->Properties().Coin(), coins + 1000);

    // Quit with the popup open and start again: what was bought is saved.
    Settle();
    RestartGame();
    Load(hub->Properties());
    // 1000 coins cost 25 gems, so 75 of the 100 must come back from the save along with the coins.
    EXPECT_EQ(hub->Properties().Gem(), 75);
    EXPECT_EQ(hub->Properties().Coin(), coins + 1000);
}

TEST_F(UIMainMenuShopSubItemTest, AGrantTheHubRefusesGivesThePriceBackAndOpensNothing) {
    LoadShop({{1, "Coin", 1000}});
    SetGems(100);
    PlayerProperty& p = hub->Properties();
    p.AddCoin(INT_MAX - p.Coin(), "Test");  // no room for 1000 more
    Show(1);
    offer->OnButtonClick();
    Frames(2);
    // The 25 gems are back. The balance alone would look the same had they never been taken, so
    // the log line below confirms the return.
    EXPECT_EQ(p.Gem(), 100);
    EXPECT_EQ(p.Coin(), INT_MAX);
    EXPECT_TRUE(Logged("the price is given back"));
    EXPECT_TRUE(ShownRewards().empty());
}

TEST_F(UIMainMenuShopSubItemTest, RowsThatCannotBeSoldShowTheirAmountButABuyChangesNothing) {
    LoadShop({{1, "Package", 3}, {2, "Coin", 1234}, {3, "Help", 4}, {4, "Help", 4, true}});
    // Both balances are ample, so a refusal cannot come from a lack of money.
    SetGems(1000);
    SetVouchers(1000);
    const int coins = hub->Properties().Coin();
    const struct {
        int id;
        int amount;
        const char* logged;
    } cases[] = {
        {1, 3, "not found type Package"},
        {2, 1234, "no price for 1234"},
        {3, 4, "not for sale"},
        {4, 1, "not for sale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The log is emptied before the setup and again before the tap, so each message is tied to
        // the step that wrote it.
        log->Clear();
        Show(c.id);
        EXPECT_EQ(offer->TxtAmount()->text(), std::to_string(c.amount));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_FALSE(offer->CanBuy());
        log->Clear();
        offer->OnButtonClick();
        // Of these rows, only the unknown type is reported again on the tap.
        EXPECT_EQ(Logged("not found type Package"), c.id == 1);
    }
    EXPECT_EQ(hub->Properties().Gem(), 1000);
    EXPECT_EQ(hub->Properties().Voucher(), 1000);
    EXPECT_EQ(hub->Properties().Coin(), coins);
    EXPECT_TRUE(ShownRewards().empty());
}

TEST_F(UIMainMenuShopSubItemTest, AnOfferWithoutARowDoesNothingOnATap) {
    // The gems make sure that it is the absent row, not an empty purse, that stops the purchase.
    SetGems(100);
    offer->OnButtonClick();
    EXPECT_EQ(hub->Properties().Gem(), 100);
    EXPECT_TRUE(ShownRewards().empty());
}

}  // namespace
}  // namespace velmo
