// The box cards against fixture tables: what each kind shows, how a press pays, draws or sends the player
// to the buy-more popup, the free draw with its ad draw and countdown, and the delayed refreshes.
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/UIGachaTab.h"
#include "game/Scripts/UI/MainMenu/Gacha/UITicket.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/GachaFixture.h"

namespace velmo {
namespace {

using testing::BoxRow;
using testing::CardRow;

// Box 1 all-in-one in gems with its free draw; boxes 2 (Seaside, of priority 0) and 3 (Garden) themed.
// Seaside holds cards 21 to 23 (one to three stars), Garden 31 to 33 and card 21 as well.
class UIMainMenuGachaItemTest : public testing::GachaFixture {
protected:
    // Loads the tables and templates and makes one card of each kind, but gives neither a box: a
    // test picks it with Show, after setting any balance or counter that the card should read at
    // setup.
    UIMainMenuGachaItemTest() {
        LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "99001", .hasAds = true, .gemOnce = 30, .gemTen = 280,
                    .coinOnce = 2000, .coinTen = 3000, .priority = 0, .bgColor = "Yellow"},
                   {.id = 2, .themeId = "99002", .ticketOnce = 1, .ticketTen = 10, .priority = 0},
                   {.id = 3, .themeId = "99003", .bgColor = "LimeGreen"}});
        // Two rows are there for edge cases: card 24 has a weight of 0 and must stay out of the
        // pools, and card 21 belongs to both themes and so enters the all-in-one pool twice.
        LoadCards({{21, "99002", 70, 1}, {22, "99002", 25, 2}, {23, "99002", 10, 3}, {24, "99002", 0, 2},
                   {31, "99003", 70, 1}, {32, "99003", 25, 2}, {33, "99003", 10, 3}, {21, "99003", 70, 1}});
        UIMainMenuGachaItem::RegisterTemplates(engine->templates());
        parent = host::DefaultControls::CreateUIObject("Cards");
        themed = Make(UIMainMenuGachaItem::kThemeTemplate);
        allInOne = Make(UIMainMenuGachaItem::kAllInOneTemplate);
        StartChannel();
    }

    // Returns null when no template of that name is registered. The card comes without a box, so
    // Show has to follow before it can draw.
    UIMainMenuGachaItem* Make(const char* name) {
        host::GameObject* go = host::Object::Instantiate(name, parent->transform());
        return go ? go->GetComponent<UIMainMenuGachaItem>() : nullptr;
    }
    // Also used to give a card that is already showing a second box, as a list does when it reuses
    // its cards.
    void Show(UIMainMenuGachaItem* card, int box) { card->Setup(ConfigManager::ConfigGacha().GetById(box)); }
    // Seconds of real time, a frame at a time.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 2); }
    static std::string Text(host::Text* text) { return text ? text->text() : "<none>"; }
    // A missing icon reads as None, so a currency check fails with a message and does not crash.
    static ItemType Currency(UIIcon* icon) { return icon ? icon->Type() : ItemType::None; }
    // Needs an icon with a RectTransform; unlike the two helpers above it has no answer for null.
    static float Width(UIIcon* icon) {
        return icon->gameObject()->GetComponent<host::RectTransform>()->sizeDelta().x;
    }
    // Keeps the pool's order and its repeats, since the dice pick by position and a card listed
    // twice is twice as likely.
    std::vector<int> PoolIds(UIMainMenuGachaItem* card) {
        std::vector<int> ids;
        for (const ConfigDecoGachaRecord* c : card->Pool()) ids.push_back(c->Id);
        return ids;
    }
    // Returns the shop only while it is shown, so a shop that exists but is closed counts as not
    // opened.
    UIShopDlg* OpenedShop() {
        UIShopDlg* dlg = shop();
        return dlg && dlg->VisibilityState() == tarn::ui::VisibilityState::Shown ? dlg : nullptr;
    }

    host::GameObject* parent = nullptr;
    UIMainMenuGachaItem* themed = nullptr;
    UIMainMenuGachaItem* allInOne = nullptr;
};

TEST_F(UIMainMenuGachaItemTest, AThemedCardShowsItsThemeTitlePityLinePaletteIconPoolAndShares) {
    SetTickets(0);
    // Counters are kept under the box id as text and hold the draws left until a sure three-star
    // card. It is set before Show so that the line reads 7 at once, without the later refresh.
    SetCounter("2", 7);
    Show(themed, 2);
    const UIMainMenuGachaItem::Widgets& w = themed->widgets();
    EXPECT_TRUE(themed->gameObject()->activeSelf());
    EXPECT_EQ(Text(w.glyTitle), "Seaside");
    EXPECT_TRUE(w.objTitleGachaType->activeSelf()) << "priority 0 shows the kind";
    EXPECT_EQ(Text(w.glyGuaranteed), "Three stars within 7");
    // Box 2 names no colour in its row, and the card then uses the cyan palette.
    EXPECT_EQ(w.imgBG->color(), themed->GetMainColor(MainColorType::Cyan)->MainBgColor);
    EXPECT_EQ(w.imgIcon->Id(), "99002");
    EXPECT_EQ(w.imgIcon->Type(), ItemType::DecoTheme);
    EXPECT_EQ(PoolIds(themed), (std::vector<int>{21, 22, 23})) << "card 24 has no rate";
    // The weights add up to 70 + 25 + 10 = 105. A themed box takes the three stars at full weight,
    // so the shares are about 67, 24 and 9.5 percent.
    EXPECT_FLOAT_EQ(themed->Share(1), 70.0f / 105);
    EXPECT_FLOAT_EQ(themed->Share(3), 10.0f / 105);
    // Without tickets both prices are in gems.
    EXPECT_EQ(Currency(w.imgPriceOnce), ItemType::Gem);
    EXPECT_EQ(Text(w.glyPriceOnce), "40");
    EXPECT_EQ(Text(w.glyPriceTen), "380");
    EXPECT_EQ(Width(w.imgPriceOnce), UIMainMenuGachaItem::kGemIconWidth);

    Show(themed, 3);
    EXPECT_FALSE(w.objTitleGachaType->activeSelf());
    EXPECT_EQ(Text(w.glyTitle), "Garden");
    // Card 21 comes last because the pool follows the order of the card table, where its Garden
    // row is the last one.
    EXPECT_EQ(PoolIds(themed), (std::vector<int>{31, 32, 33, 21}));

    // Without a record the whole card is switched off, so it cannot go on showing the previous
    // box.
    themed->Setup(nullptr);
    EXPECT_FALSE(themed->gameObject()->activeSelf());
}

TEST_F(UIMainMenuGachaItemTest, TheAllInOnePoolIsEveryThemedPoolInTableOrderWithASharedCardTwice) {
    Show(allInOne, 1);
    EXPECT_EQ(PoolIds(allInOne), (std::vector<int>{21, 22, 23, 31, 32, 33, 21}));
    // The three are 21, 31 and 21 again, in that order. The index dice pick from this list, so
    // index 1 means card 31.
    EXPECT_EQ(allInOne->StarPool(1).size(), 3u);
    // One stars 210, two stars 50, three stars 20 counted at half: 210 / 270.
    EXPECT_FLOAT_EQ(allInOne->Share(1), 210.0f / 270);
    // The three-star share also counts at half: the weights 10 + 10 become 10, over 210 + 50 + 10
    // = 270.
    EXPECT_FLOAT_EQ(allInOne->Share(3), 10.0f / 270);
    EXPECT_TRUE(allInOne->widgets().objTitleGachaType->activeSelf());
    EXPECT_EQ(Text(allInOne->widgets().glyPriceOnce), "30");
    EXPECT_EQ(Currency(allInOne->widgets().imgPriceTen), ItemType::Gem);
    EXPECT_EQ(Width(allInOne->widgets().imgPriceOnce), UIMainMenuGachaItem::kAllInOneIconWidth);
}

TEST_F(UIMainMenuGachaItemTest, TheSharesHalveTheThreeStarsOnlyForTheAllInOneBox) {
    // The pool holds pointers only, so these records have to stay alive for as long as it is used.
    const ConfigDecoGachaRecord one{1, "", "", 70, 1}, two{2, "", "", 25, 2}, three{3, "", "", 10, 3};
    const UIMainMenuGachaItem::Cards pool{&one, &two, &three};
    // Halving turns the 10 into 5, so the sum is exactly 100 and the shares are 70, 25 and 5
    // percent. The themed box below divides the same weights by 105.
    const auto all = UIMainMenuGachaItem::CalculateRate(pool, GachaType::AllInOne);
    EXPECT_FLOAT_EQ(all.at(1), 0.70f);
    EXPECT_FLOAT_EQ(all.at(2), 0.25f);
    EXPECT_FLOAT_EQ(all.at(3), 0.05f);
    const auto box = UIMainMenuGachaItem::CalculateRate(pool, GachaType::AdorableBox);
    EXPECT_FLOAT_EQ(box.at(1), 70.0f / 105);
    EXPECT_FLOAT_EQ(box.at(3), 10.0f / 105);
    // An empty pool has a total weight of 0. The map must still hold all three star counts, each
    // at 0; a division by the total would give NaN, which fails the comparison.
    const auto none = UIMainMenuGachaItem::CalculateRate({}, GachaType::AdorableBox);
    EXPECT_EQ(none.at(1) + none.at(2) + none.at(3), 0) << "no division by nothing";
}

TEST_F(UIMainMenuGachaItemTest, TicketPricesTurnToGemsASecondAfterATenDrawSpentThemButThePressPaysFromTheBalance) {
    // Ten is exactly the price of a ten-draw, so the balance falls to 0 and both labels have to
    // change from tickets to gems.
    SetTickets(10);
    Show(themed, 2);
    const UIMainMenuGachaItem::Widgets& w = themed->widgets();
    EXPECT_EQ(Currency(w.imgPriceOnce), ItemType::Ticket);
    EXPECT_EQ(Text(w.glyPriceTen), "10");
    EXPECT_EQ(Width(w.imgPriceTen), UIMainMenuGachaItem::kTicketIconWidth);
    dice.floats = {90, 90, 90, 90, 90, 90, 90, 90, 90};
    dice.indexes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(themed->DrawTen());
    EXPECT_EQ(hub->Properties().Ticket(), 0);
    EXPECT_TRUE(themed->IsShowTicketOnce()) << "the labels follow a second late";

    // A press in that second pays what the balance allows: gems.
    const int gems = hub->Properties().Gem();
    // A single draw costs 40 gems, so 100 leaves 60. The button still shows tickets at this
    // moment, which proves that the press goes by the balance and not by its label.
    SetGems(100);
    dice.floats = {90};
    dice.indexes = {0};
    ASSERT_TRUE(themed->DrawOnce());
    EXPECT_EQ(hub->Properties().Ticket(), 0);
    EXPECT_EQ(hub->Properties().Gem(), 60);
    EXPECT_TRUE(ResultParam()->IsUsingTicket == false);
    (void)gems;

    // Runs 62 frames, just past the delayed refresh, after which both prices and their icons must
    // be in gems.
    Wait(1.0f);
    EXPECT_FALSE(themed->IsShowTicketOnce());
    EXPECT_FALSE(themed->IsShowTicketTen());
    EXPECT_EQ(Currency(w.imgPriceOnce), ItemType::Gem);
    EXPECT_EQ(Text(w.glyPriceOnce), "40");
    EXPECT_EQ(Text(w.glyPriceTen), "380");
}

TEST_F(UIMainMenuGachaItemTest, ADrawOpensTheResultWithWhatWasDrawnAlreadyInTheInventoryAndLogsTheRoll) {
    SetTickets(5);
    // One copy is held beforehand, so HeldBefore must say true although the draw has already added
    // the second copy by the time the popup reads it.
    hub->Inventory().AddItem("21", 1);
    Show(themed, 2);
    dice.floats = {90};
    dice.indexes = {0};
    ASSERT_TRUE(themed->DrawOnce());
    // The popup opens a little after the draw, so its parameter is read two frames later.
    Frames(2);
    const auto param = ResultParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->BoxGacha.Get(), themed);
    EXPECT_EQ(param->GachaRecord->Id, 2);
    // A single draw fills ItemInfo and leaves the list empty; a ten-draw fills the list instead.
    EXPECT_EQ(param->ItemInfo->Id, 21);
    EXPECT_TRUE(param->LstItemInfos.empty());
    EXPECT_EQ(param->Amount, 1);
    EXPECT_EQ(param->Price, 1);
    EXPECT_TRUE(param->IsUsingTicket);
    EXPECT_FALSE(param->IsFree);
    EXPECT_EQ(param->HeldBefore, std::vector<bool>{true});
    EXPECT_EQ(Count(21), 2) << "granted at the press";
    EXPECT_EQ(hub->Properties().Ticket(), 4);
    // The event names a themed box by its theme title and the all-in-one box by its kind, with the
    // size of the draw as the type.
    EXPECT_EQ(Events("gacha_roll"), std::vector<std::string>{R"(UmCustomEvent(gacha_roll,{"id":"Seaside","type":"roll1"}))"});

    // 300 gems are enough for one ten-draw at 280 and leave 20, so a second charge would show.
    SetGems(300);
    Show(allInOne, 1);
    dice.floats = {90, 90, 90, 90, 90, 90, 90, 90, 90};
    dice.indexes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(allInOne->DrawTen());
    Frames(2);
    // HeldBefore needs one entry for each drawn card in the same order, since the popup marks new
    // cards from it.
    EXPECT_EQ(ResultParam()->LstItemInfos.size(), 10u);
    EXPECT_EQ(ResultParam()->Price, 280);
    EXPECT_EQ(ResultParam()->HeldBefore.size(), 10u);
    EXPECT_TRUE(ResultParam()->HeldBefore[0]) << "card 21 was held before this draw";
    EXPECT_EQ(hub->Properties().Gem(), 20);
    // The log still holds the event of the first draw, so only the last one is compared.
    EXPECT_EQ(Events("gacha_roll").back(), R"(UmCustomEvent(gacha_roll,{"id":"AllInOne","type":"roll10"}))");
}

TEST_F(UIMainMenuGachaItemTest, CoinBoxesPriceByTheFactorAndACoinShortfallOpensTheBuyMorePopupWithNothingDrawn) {
    // Replaces the fixture's gem box by one that charges coins. Setup has to run after the reload
    // so that the card reads the new row.
    LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "99001", .coinOnce = 2000, .coinTen = 3000, .itemType = "Coin",
                .priority = 0},
               {.id = 2, .themeId = "99002"}});
    Show(allInOne, 1);
    EXPECT_EQ(Text(allInOne->widgets().glyPriceOnce), "10000");
    EXPECT_EQ(Text(allInOne->widgets().glyPriceTen), "10000");
    EXPECT_EQ(Currency(allInOne->widgets().imgPriceOnce), ItemType::Coin);
    // The draw costs 10000, so 300 coins are missing, and that shortfall is what the shop must be
    // asked for, not the full price.
    SetCoins(9700);
    EXPECT_FALSE(allInOne->DrawOnce());
    Frames(2);
    ASSERT_NE(OpenedShop(), nullptr);
    EXPECT_EQ(OpenedShop()->ItemToBuy().Type, ItemType::Coin);
    EXPECT_EQ(OpenedShop()->ItemToBuy().AmountRequire, 300);
    EXPECT_TRUE(OpenedShop()->ItemToBuy().isLacked);
    // A refused draw has to leave no trace: no coins taken, no result popup and no roll in the
    // log.
    EXPECT_EQ(hub->Properties().Coin(), 9700);
    EXPECT_EQ(ResultShows(), 0);
    EXPECT_TRUE(Events("gacha_roll").empty());
}

TEST_F(UIMainMenuGachaItemTest, GemShortfallsOpenTheBuyMorePopupForGemsWithTheMissingAmount) {
    SetTickets(0);
    SetGems(100);
    Show(themed, 2);
    // Without tickets the ten-draw costs 380 gems, and 380 - 100 = 280 are missing. The match with
    // the all-in-one box's price for ten is chance.
    EXPECT_FALSE(themed->DrawTen());
    Frames(2);
    ASSERT_NE(OpenedShop(), nullptr);
    EXPECT_EQ(OpenedShop()->ItemToBuy().Type, ItemType::Gem);
    EXPECT_EQ(OpenedShop()->ItemToBuy().AmountRequire, 280);
    EXPECT_EQ(hub->Properties().Gem(), 100);
}

TEST_F(UIMainMenuGachaItemTest, BoxesTheCardCannotChargeLogAndChargeNothing) {
    // All three balances are far above any price here, so a refusal can only come from the box
    // itself and not from a shortfall.
    SetGems(1000);
    SetCoins(100000);
    SetTickets(100);
    // Each row holds two boxes so that both kinds are in the table, though only one of them is at
    // fault. The logged text is a part of the line expected for it.
    const struct {
        const char* what;
        std::vector<BoxRow> boxes;
        const char* logged;
    } cases[] = {
        {"an event box", {{.id = 1, .type = "AllInOne", .themeId = "x"}, {.id = 2, .type = "EventGacha", .themeId = "99002"}},
         "box 2 cannot be"},
        {"an all-in-one box in tickets",
         {{.id = 1, .type = "AllInOne", .themeId = "x", .itemType = "Ticket"}, {.id = 2, .themeId = "99002"}},
         "cannot be charged"},
        {"a coin price of nothing",
         {{.id = 1, .type = "AllInOne", .themeId = "x", .coinOnce = 0, .coinTen = 1000, .itemType = "Coin"},
          {.id = 2, .themeId = "99002"}},
         "coin price of"},
        {"a themed box without cards", {{.id = 1, .type = "AllInOne", .themeId = "x"}, {.id = 2, .themeId = "77777"}},
         "cannot be drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadBoxes(c.boxes);
        // Picks the card that shows the faulty box: the event box and the box without cards are
        // box 2 on the themed card, while the ticket and coin cases are box 1 on the all-in-one
        // card.
        UIMainMenuGachaItem* card = c.boxes[1].type == "EventGacha" || c.boxes[1].themeId == "77777" ? themed : allInOne;
        Show(card, card == themed ? 2 : 1);
        // Cleared after Show, so that the line looked for comes from the two presses and not from
        // setting up the card.
        log->Clear();
        EXPECT_FALSE(card->DrawOnce());
        EXPECT_FALSE(card->DrawTen());
        EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(log->Texts());
    }
    // Checked once after all the rows, as any charge along the way would still show in the
    // balances.
    EXPECT_EQ(hub->Properties().Gem(), 1000);
    EXPECT_EQ(hub->Properties().Coin(), 100000);
    EXPECT_EQ(hub->Properties().Ticket(), 100);
    EXPECT_EQ(ResultShows(), 0);
}

TEST_F(UIMainMenuGachaItemTest, APaletteMissingForTheColourLeavesTheBackgroundWithOneLine) {
    // Box 1 asks for Yellow. With an empty palette list there is nothing to find, so the card has
    // to keep the colour it had and log the name it looked for.
    allInOne->_mainColors.clear();
    const host::Color before = allInOne->widgets().imgBG->color();
    log->Clear();
    Show(allInOne, 1);
    EXPECT_EQ(allInOne->widgets().imgBG->color(), before);
    EXPECT_TRUE(Logged("no palette Yellow"));
}

TEST_F(UIMainMenuGachaItemTest, TheFreeButtonDrawsFreeThenOffersOneAdDrawThenWaitsForTheCountdown) {
    Show(allInOne, 1);
    const UIMainMenuGachaItem::Widgets& w = allInOne->widgets();
    // The button starts on the free draw: pressable, with its text and without the ad picture.
    EXPECT_TRUE(w.btnFree->IsInteractable());
    EXPECT_TRUE(w.objTextFree->activeSelf());
    EXPECT_FALSE(w.objImgAds->activeSelf());
    const int gems = hub->Properties().Gem();
    // The free draw takes two rolls, and the second decides the stars: 10 gives a two-star card.
    // Index 0 of the two-star pool is card 22.
    dice.floats = {50, 10};
    dice.indexes = {0};
    allInOne->OnButtonFreeClick();
    Frames(2);
    EXPECT_EQ(Events("gacha_roll"), std::vector<std::string>{R"(UmCustomEvent(gacha_roll,{"id":"AllInOne","type":"Free"}))"});
    // The free draw is used up at the press and not when the popup closes, so a second press
    // cannot repeat it.
    EXPECT_FALSE(hub->Properties().IsFreeAvailable());
    EXPECT_EQ(hub->Properties().Gem(), gems);
    ASSERT_NE(ResultParam(), nullptr);
    EXPECT_TRUE(ResultParam()->IsFree);
    EXPECT_EQ(ResultParam()->ItemInfo->Id, 22);
    EXPECT_EQ(Count(22), 1);
    // The ad offer.
    EXPECT_TRUE(w.btnFree->IsInteractable());
    EXPECT_FALSE(w.objTextFree->activeSelf());
    EXPECT_TRUE(w.objImgAds->activeSelf());

    // No video: the alert, nothing else.
    channel->videoFlag = false;
    allInOne->OnButtonFreeClick();
    Frames(30);
    const std::vector<std::string> alerts = Alerts();
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), "Normal: No video"), alerts.end());
    EXPECT_FALSE(hub->Properties().IsAdsWatched());

    // A video that pays something else: no draw.
    channel->videoFlag = true;
    // The channel answers inside the call that shows the video. An answer of 0 pays nothing, while
    // the 1 used below is what sets off the draw.
    channel->onShowReward = [this] { channel->OnRewardVideo("0"); };
    allInOne->OnButtonFreeClick();
    Frames(2);
    EXPECT_FALSE(hub->Properties().IsAdsWatched());

    // A video watched to the end: the ad draw, and the button is spent.
    channel->onShowReward = [this] { channel->OnRewardVideo("1"); };
    // The second roll of 90 gives one star, and index 1 of the one-star pool 21, 31, 21 is card
    // 31.
    dice.floats = {50, 90};
    dice.indexes = {1};
    allInOne->OnButtonFreeClick();
    Frames(2);
    EXPECT_TRUE(hub->Properties().IsAdsWatched());
    EXPECT_EQ(ResultParam()->ItemInfo->Id, 31);
    EXPECT_TRUE(ResultParam()->IsFree);
    EXPECT_EQ(Count(31), 1);
    // With both draws spent the button is blocked but shows its free text again, not the ad
    // picture, and takes the brown sprite and the disabled text colour.
    EXPECT_FALSE(w.btnFree->IsInteractable());
    EXPECT_TRUE(w.objTextFree->activeSelf());
    EXPECT_FALSE(w.objImgAds->activeSelf());
    EXPECT_EQ(w.glybtnFree->color(), allInOne->_btnFreeDisableColor);
    EXPECT_EQ(w.btnFree->GetComponent<host::Image>()->sprite(), allInOne->_iconbtnBrown.Get());

    // Eight hours on, the free draw is back on the player data's tick.
    allInOne->OnPacingCountdown(0);
    EXPECT_EQ(Text(w.glyTimeToFree), "Free in " + UIMainMenuGachaItem::FormatCountdown(hub->Properties().FreePacingCountDown()));
    // Eight hours are 28800 seconds, and one more puts the clock past the limit. The clock moves
    // first and the tick follows, so that the tick sees the new time.
    clock->SetUtcNowMs(clock->UtcNowMs() + 28801LL * 1000);
    hub->Properties().UpdateSecondTimer();
    EXPECT_TRUE(hub->Properties().IsFreeAvailable());
    // The ad draw comes back together with the free one, so the next round offers both again.
    EXPECT_FALSE(hub->Properties().IsAdsWatched());
    allInOne->OnPacingCountdown(hub->Properties().FreePacingCountDown());
    EXPECT_TRUE(w.btnFree->IsInteractable());
    EXPECT_TRUE(w.objTextFree->activeSelf());
    EXPECT_FALSE(w.objTimeToFree->activeSelf());
    EXPECT_EQ(w.btnFree->GetComponent<host::Image>()->sprite(), allInOne->_iconbtnGreen.Get());
    EXPECT_TRUE(dice.Spent());
}

TEST_F(UIMainMenuGachaItemTest, TheCountdownReadsWholeHoursAndMinutes) {
    const struct {
        std::int64_t seconds;
        // Seconds are cut off, never rounded up: 3599 is 59 minutes and 59 seconds and reads 59m,
        // 3661 is an hour, a minute and a second and reads 1h 1m, and 59 reads as no minutes at
        // all.
        const char* text;
    } cases[] = {{28800, "8h 0m"}, {3599, "0h 59m"}, {3661, "1h 1m"}, {59, "0h 0m"}};
    for (const auto& c : cases) EXPECT_EQ(UIMainMenuGachaItem::FormatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(UIMainMenuGachaItemTest, AnAdPaidAfterTheCardWasReusedOrDestroyedDrawsNothingForIt) {
    // Uses up the free draw beforehand, so that the button's next press asks for an ad.
    hub->Properties().UseFreeDraw();
    std::function<void()> pay;
    // Keeps the reward back instead of paying at once, which leaves time to reuse or destroy the
    // card while the video plays. The handler refers to the local pay and so must not run after
    // the test has ended.
    channel->onShowReward = [this, &pay] { pay = [this] { channel->OnRewardVideo("1"); }; };
    Show(allInOne, 1);
    allInOne->OnButtonFreeClick();
    Show(allInOne, 2);  // reused for a themed box while the video plays
    ASSERT_TRUE(pay);
    // The reward arrives while the card shows box 2. Nothing may be drawn, and the ad must not
    // count as watched, or the player would lose the ad draw for nothing.
    pay();
    Frames(2);
    EXPECT_FALSE(hub->Properties().IsAdsWatched());
    EXPECT_EQ(ResultShows(), 0);

    Show(allInOne, 1);
    allInOne->OnButtonFreeClick();
    host::Object::Destroy(allInOne->gameObject());
    // Destroy takes effect with the frame, so one has to pass before the reward is paid, or the
    // card would still be there to receive it.
    Frame();
    pay();
    Frames(2);
    EXPECT_FALSE(hub->Properties().IsAdsWatched());
    EXPECT_EQ(ResultShows(), 0);
}

TEST_F(UIMainMenuGachaItemTest, ACardLinkedToTheBuyMorePopupRefillsItAfterAnAd) {
    hub->Properties().UseFreeDraw();
    UIShopDlg* dlg = OpenShop({ItemType::Gem, 10, true, false, ItemType::None});
    ASSERT_NE(dlg, nullptr);
    // Links the card to the open shop, which is what makes a paid ad set the shop up again.
    allInOne->SetControllerDlg(dlg);
    // Loaded only after the shop was opened, so the single offer can appear only if the shop reads
    // its rows a second time.
    LoadShop({{1, "Gem", 40}});
    channel->onShowReward = [this] { channel->OnRewardVideo("1"); };
    Show(allInOne, 1);
    dice.floats = {50, 90};
    dice.indexes = {0};
    allInOne->OnButtonFreeClick();
    Frames(2);
    EXPECT_EQ(ShownOffers().size(), 1u) << "the popup was set up again with the new rows";
    EXPECT_TRUE(hub->Properties().IsAdsWatched());
}

TEST_F(UIMainMenuGachaItemTest, ThePityLineRefreshesASecondAfterAChangeOnlyWhileTheCardShowsTheSameBox) {
    Show(themed, 2);
    Show(allInOne, 1);
    SetTickets(10);
    // A single miss lowers the count of box 2 from 10 to 9. The line still reads 10 right after
    // the draw, because the refresh comes a second later.
    dice.floats = {90};
    dice.indexes = {0};
    ASSERT_TRUE(themed->DrawOnce());
    EXPECT_EQ(Text(themed->widgets().glyGuaranteed), "Three stars within 10");
    Wait(1.0f);
    EXPECT_EQ(Text(themed->widgets().glyGuaranteed), "Three stars within 9");
    EXPECT_EQ(Text(allInOne->widgets().glyGuaranteed), "Three stars within 10") << "its own box's counter";

    // A change, then the card shows another box before the second is over: that box's line stays.
    SetCounter("2", 4);
    Show(themed, 3);
    Wait(1.0f);
    EXPECT_EQ(Text(themed->widgets().glyGuaranteed), "Three stars within 10");
    // The delayed price refresh still works for the box shown now: a second later the card reads
    // box 3's gem price.
    SetTickets(0);
    Wait(1.0f);
    EXPECT_EQ(Text(themed->widgets().glyPriceOnce), "40");
}

TEST_F(UIMainMenuGachaItemTest, TheInfoButtonOpensTheDropListOfThePoolWithItsShares) {
    Show(themed, 3);
    themed->OnButtonInfoClick();
    Frames(2);
    // Null if no such popup was made or if it is of another type, so the assertion below covers
    // both.
    auto* popup = dynamic_cast<UIGachaItemListPopup*>(popupManager()->GetPopup("GachaItemList"));
    ASSERT_NE(popup, nullptr);
    const auto param = popup->ParameterAs<UIGachaItemListPopup::Param>();
    ASSERT_NE(param, nullptr);
    // The ids go over as text and in pool order, with card 21 at the end as in the table.
    EXPECT_EQ(param->LstItemInfos, (std::vector<std::string>{"31", "32", "33", "21"}));
    EXPECT_EQ(param->Type, GachaType::AdorableBox);
    // Garden holds two one-star cards of weight 70, so the shares are 140, 25 and 10 out of 70 +
    // 70 + 25 + 10 = 175.
    EXPECT_FLOAT_EQ(param->rateOneStar, 140.0f / 175);
    EXPECT_FLOAT_EQ(param->rateThreeStar, 10.0f / 175);

    // No card belongs to theme 77777, so box 2 now has an empty pool. The popup must keep the four
    // cards of the earlier press and not be filled with nothing.
    LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "x"}, {.id = 2, .themeId = "77777"}});
    Show(themed, 2);
    themed->OnButtonInfoClick();
    Frames(2);
    EXPECT_EQ(popup->ItemInfos().size(), 4u) << "an empty pool has no list";
}

TEST_F(UIMainMenuGachaItemTest, TheTicketInfoShowsTheTooltipWithItsLineBreakAboveTheCard) {
    host::GameObject* canvas = host::DefaultControls::CreateUIObject("Canvas");
    UITooltipManager* tooltip = UITooltipManager::Create(canvas->transform());
    ASSERT_NE(tooltip, nullptr);
    Frame();
    Show(themed, 2);
    // Moves the card off the origin, so that the expected height shows whether the tooltip follows
    // the card's own position.
    themed->transform()->SetLocalPosition({0, -300, 0});
    themed->OnInfoTicketClick();
    Frames(2);
    EXPECT_TRUE(tooltip->IsShow());
    EXPECT_EQ(tooltip->TxtContent()->text(), "Tickets draw.\nWin them.");
    EXPECT_FLOAT_EQ(tooltip->transform()->localPosition().x, 20);
    // The content's middle lies half the card's 232 below the card's top.
    EXPECT_FLOAT_EQ(themed->widgets().contentTransform->localPosition().y, -116);
    // The sum is the content's middle, the card's position and a fixed lift: -116 - 300 + 270 =
    // -146. Without the card's part the tooltip would stand at 154.
    EXPECT_FLOAT_EQ(tooltip->transform()->localPosition().y, -116 - 300 + 270);
    EXPECT_FLOAT_EQ(tooltip->ArrowPos()->localPosition().x, 250);
    EXPECT_FLOAT_EQ(tooltip->ArrowPos()->localPosition().y, 3);
}

TEST_F(UIMainMenuGachaItemTest, TheTicketCounterCountsToTheNewBalanceOverASecond) {
    // Set before the counter is built, so that it opens on the balance itself and does not count
    // up from nothing.
    SetTickets(1234);
    UITicket* ticket = UITicket::Build(parent->transform());
    Frame();
    EXPECT_EQ(ticket->Label()->text(), "1,234");
    hub->Properties().AddTicket(1000, "Test");
    // 32 frames are about half of the count, so the label must have left the old value and not yet
    // reached the new one. The exact number in between is left open.
    Wait(0.5f);
    const std::string half = ticket->Label()->text();
    EXPECT_NE(half, "1,234");
    EXPECT_NE(half, "2,234");
    // Another 38 frames bring the total to 70, past the 60 of the full second, so the label must
    // rest on the exact balance.
    Wait(0.6f);
    EXPECT_EQ(ticket->Label()->text(), "2,234");
    host::Object::Destroy(ticket->gameObject());
    Frame();
    // If the destroyed counter were still registered, this change would call into an object that
    // is gone.
    hub->Properties().AddTicket(1, "Test");  // no listener left behind
    Frame();
}

TEST_F(UIMainMenuGachaItemTest, TheTabListsTheAllInOneBoxThenTheThemedBoxesAndScrollsBackOnTheNextShow) {
    host::GameObject* view = host::DefaultControls::CreateUIObject("View");
    // The view gets its size before the tab is built, so that the list has room to lay out its
    // first cards.
    view->GetComponent<host::RectTransform>()->SetSizeDelta({492, 672});
    UIGachaTab* tab = UIGachaTab::BuildTemplate(view->transform(), engine->templates());
    tab->Show();
    Frames(2);
    ASSERT_EQ(tab->Records().size(), 3u);
    EXPECT_EQ(tab->Records()[0]->Id, 1);
    EXPECT_EQ(tab->Records()[2]->Id, 3);
    // Returns null for an entry that the list has not laid out at the moment. That is why only the
    // first two cards are checked as objects, while the third box is checked through the records.
    auto card = [&](int index) {
        host::LoopListItem* item = tab->Scroll()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<UIMainMenuGachaItem>() : nullptr;
    };
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(0)->gameObject()->name(), UIMainMenuGachaItem::kAllInOneTemplate);
    EXPECT_EQ(card(0)->Record()->Id, 1);
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->gameObject()->name(), UIMainMenuGachaItem::kThemeTemplate);
    EXPECT_EQ(card(1)->Record()->Id, 2);
    // The valid indexes are 0 to 2, so 3 is the first one past the end and -1 the last one before
    // the start. Both must give no item.
    EXPECT_EQ(tab->OnGetItemByIndex(*tab->Scroll(), 3), nullptr);
    EXPECT_EQ(tab->OnGetItemByIndex(*tab->Scroll(), -1), nullptr);

    // Moves to the far end first; otherwise the offset of 0 after the second Show would prove
    // nothing.
    tab->Scroll()->SetScrollOffset(tab->Scroll()->maxScrollOffset());
    Frames(2);
    tab->Hide();
    tab->Show();
    Frames(2);
    EXPECT_FLOAT_EQ(tab->Scroll()->scrollOffset(), 0);
    EXPECT_NE(tab->Ticket(), nullptr);
}

}  // namespace
}  // namespace velmo
