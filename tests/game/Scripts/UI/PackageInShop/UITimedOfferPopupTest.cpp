/*
 * Checks five offer popups that each show a pack from the shop table and start its purchase on
 * their buy button. Preferences written before a popup opens steer what it shows: the start of the
 * offer window, the theme, or the flag that brings an offer back. Purchases recorded by the ledger
 * change which pack comes next, and for some energy and home offers the ledger's list replaces the
 * amounts of the table row. Two tests then compare the grants with what the popup displayed.
 */
#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialEnergyPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHiveUpSalePopup.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/UI/PackageInShop/PackFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using tarn::ui::VisibilityState;

// The five offer popups, showing and hiding at once, over the ledger's hub and the recording channel.
class UITimedOfferPopupTest : public testing::PackFixture {
protected:
    UITimedOfferPopupTest() {
        // Some rows are made to disagree with what a popup must show: 106 lists coins twice, and
        // home pack 111 carries rewards that the ledger's own list replaces.
        UsePacks({
            Pack(105, "txtPackSpecialEnergy", "1.99", "3_40;4_30", "pack.energy", 50, "SpecialEnergyPack"),
            Pack(106, "txtPackReturn", "2.99", "1_100;2_60;1_30000;3_30;4_5;6_3", "pack.return", 70, "ReturnPack"),
            Pack(107, "HintPack1", "0.99", "2_20;3_10;4_5;7_2", "pack.hint1", 40, "HintPack1"),
            Pack(108, "HintPack2", "2.99", "2_50;3_20;4_12;7_4", "pack.hint2", 50, "HintPack2"),
            Pack(109, "HintPack3", "4.99", "2_120;3_40;4_25;7_8", "pack.hint3", 60, "HintPack3"),
            Pack(110, "HivePack1", "1.99", "1_300", "pack.hive1", 40, "HivePack1"),
            Pack(111, "HivePack2", "3.99", "1_300;2_40", "pack.hive2", 50, "HivePack2"),
            Pack(112, "HivePack3", "7.99", "1_400", "pack.hive3", 60, "HivePack3"),
        });
        Register("ReturnPack", UIReturnPopup::BuildTemplate);
        Register("SpecialEnergyPack", UISpecialEnergyPopup::BuildTemplate);
        Register("SpecialHintPack", UISpecialHintPopop::BuildTemplate);
        Register("SpecialHivePack", UISpecialHivePackPopup::BuildTemplate);
        Register("SpecialHivePackUpSale", UISpecialHiveUpSalePopup::BuildTemplate);
        now = clock->UtcNowMs() / 1000;
        // Frames no longer move the wall clock, so a running countdown goes by frame time alone,
        // and a popup closed and opened again reads the same time left as at first.
        clock->SetAdvanceOnStep(false);
    }

    // Wraps the builder so that each popup made from the template shows and hides without
    // animation, which lets the tests look at the result after two frames. The manager then finds
    // the template through the database entry that ties the popup's name to it.
    void Register(const std::string& name, host::GameObject* (*build)()) {
        engine->templates().Register(name + "Test", [build] {
            host::GameObject* root = build();
            auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        uiRoot->GetComponent<tarn::ui::UIPopupManager>()->database.database.push_back({name, name + "Test"});
    }
    // Gives null if the popup is missing or is not a P. Tests keep the pointer from the first Open
    // and go on using it after later ones, so they rely on a name being served by the same object
    // each time.
    template <class P>
    P* Open(const std::string& name, tarn::ui::UIParameter param = {}) {
        tarn::ui::UIManager::ShowPopup(name, std::move(param));
        Frames(2);
        return Get<P>(name);
    }
    template <class P>
    P* Get(const std::string& name) {
        return dynamic_cast<P*>(uiRoot->GetComponent<tarn::ui::UIPopupManager>()->GetPopup(name));
    }
    void Close(tarn::ui::UIPopup* popup) {
        popup->OnCloseClick();
        Frames(2);
    }
    // The window of the key opened `ago` seconds before now.
    void OpenWindow(const char* key, std::int64_t ago) {
        // Stored as decimal text in seconds; with ago at 3600 the window has 82800 of its 86400
        // seconds left, which reads 23h0m0s.
        host::PlayerPrefs::SetString(key, std::to_string(now - ago));
    }
    static std::shared_ptr<UISpecialHivePackPopup::Param> Home(PackageType pack) {
        auto param = std::make_shared<UISpecialHivePackPopup::Param>();
        param->PackType = pack;
        return param;
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0);
    }

    std::int64_t now = 0;
};

TEST_F(UITimedOfferPopupTest, TheCountdownShowsTheWholeHoursLeftOfTheDayAndCountsDownOnGameTime) {
    OpenWindow(QLXDefine::KeyReturnOffer, 3600);
    auto* popup = Open<UIReturnPopup>("ReturnPack");
    EXPECT_EQ(popup->TxtTimer()->text(), "23h0m0s");
    Seconds(1);
    EXPECT_EQ(popup->TxtTimer()->text(), "22h59m59s");
    Seconds(2);
    EXPECT_EQ(popup->TxtTimer()->text(), "22h59m57s");

    // Closed and opened again: one countdown, a second a second.
    Close(popup);
    // The old countdown must end with the close, or the reopened popup would have two of them and
    // lose two seconds per second.
    EXPECT_FALSE(popup->CountdownRunning());
    Open<UIReturnPopup>("ReturnPack");
    EXPECT_EQ(popup->TxtTimer()->text(), "23h0m0s");
    Seconds(1);
    EXPECT_EQ(popup->TxtTimer()->text(), "22h59m59s");
    Close(popup);

    // The first second of a window reads a whole day.
    OpenWindow(QLXDefine::KeyReturnOffer, 0);
    // With nothing elapsed all 86400 seconds remain, and the hours go up to 24 instead of turning
    // into a day.
    Open<UIReturnPopup>("ReturnPack");
    EXPECT_EQ(popup->TxtTimer()->text(), "24h0m0s");
    Close(popup);
}

TEST_F(UITimedOfferPopupTest, AWindowAtItsEndShowsZeroOnceAndOnePastItOrNotANumberRunsNoCountdown) {
    // Exactly at the end there are 0 seconds left: the text is written one time, but no countdown
    // keeps running.
    OpenWindow(QLXDefine::KeyReturnOffer, 86400);
    auto* popup = Open<UIReturnPopup>("ReturnPack");
    EXPECT_EQ(popup->TxtTimer()->text(), "0h0m0s");
    EXPECT_FALSE(popup->CountdownRunning());
    Close(popup);

    // One second later the time left would be -1, which must be neither displayed nor counted
    // down.
    OpenWindow(QLXDefine::KeyReturnOffer, 86401);
    Open<UIReturnPopup>("ReturnPack");
    EXPECT_EQ(popup->TxtTimer()->text(), "") << "the template's text";
    EXPECT_FALSE(popup->CountdownRunning());
    Close(popup);

    host::PlayerPrefs::SetString(QLXDefine::KeyReturnOffer, "soon");
    log->Clear();
    Open<UIReturnPopup>("ReturnPack");
    EXPECT_FALSE(popup->CountdownRunning());
    EXPECT_EQ(Count("Offer window time_offer_return is not a number: soon"), 1);
    EXPECT_EQ(popup->AmountText(ItemType::Coin), "30000") << "the rest is filled";
}

TEST_F(UITimedOfferPopupTest, TheReturnPackShowsTheLastCountOfEachKindItShowsItsDiscountAndPrice) {
    auto* popup = Open<UIReturnPopup>("ReturnPack");
    // Row 106 has 1_100 and later 1_30000, both coins; the later entry overwrites the earlier, and
    // they are not added up to 30100.
    EXPECT_EQ(popup->AmountText(ItemType::Coin), "30000");
    EXPECT_EQ(popup->AmountText(ItemType::Gem), "60");
    EXPECT_EQ(popup->AmountText(ItemType::Energy), "30");
    EXPECT_EQ(popup->AmountText(ItemType::HintPoint), "5");
    EXPECT_EQ(popup->AmountText(ItemType::Ticket), "3");
    EXPECT_EQ(popup->AmountIcon(ItemType::Gem)->Id(), "17");
    EXPECT_EQ(popup->AmountIcon(ItemType::Coin)->Id(), "12");
    EXPECT_EQ(popup->AmountIcon(ItemType::Ticket)->Type(), ItemType::Ticket);
    EXPECT_EQ(popup->TxtDiscount()->text(), "70% \nOFF");
    EXPECT_EQ(popup->TxtPrice()->text(), "$3");
    EXPECT_FALSE(popup->CountdownRunning()) << "no window written";
}

TEST_F(UITimedOfferPopupTest, TheEnergyPackShowsTheRowsCountsForTheFirstThemeAndTheLedgersAdjustmentOtherwise) {
    // With the first theme the counts come straight from row 105, 3_40 and 4_30; another theme id,
    // as further down, takes 100 and 5 from the ledger.
    host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, UISpecialEnergyPopup::FIRST_THEME_ID);
    auto* popup = Open<UISpecialEnergyPopup>("SpecialEnergyPack");
    EXPECT_EQ(popup->AmountText(ItemType::Energy), "40");
    EXPECT_EQ(popup->AmountText(ItemType::HintPoint), "x30");
    EXPECT_EQ(popup->TxtDiscount()->text(), "50% \n OFF");
    EXPECT_EQ(popup->TxtPrice()->text(), "$2");
    Close(popup);

    host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, 520011);
    Open<UISpecialEnergyPopup>("SpecialEnergyPack");
    EXPECT_EQ(popup->AmountText(ItemType::Energy), "100");
    EXPECT_EQ(popup->AmountText(ItemType::HintPoint), "x5");
}

TEST_F(UITimedOfferPopupTest, ABoughtOfferGrantsThroughTheChannelExactlyWhatThePopupShowed) {
    // The result arrives through the channel here and not through Pay(), so the ledger has to be
    // registered for it beforehand.
    ledger().RegisterEventCallback();
    host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, 520011);
    auto* popup = Open<UISpecialEnergyPopup>("SpecialEnergyPack");
    ASSERT_EQ(popup->AmountText(ItemType::Energy), "100");
    ASSERT_EQ(popup->AmountText(ItemType::HintPoint), "x5");
    popup->OnBuyClick();
    Frames(2);
    EXPECT_EQ(fake->calls.back(), "Pay(pack.energy)");
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden) << "closed at once";

    fake->OnPayResult(0, "pack.energy", "order-7");
    // Lets the order settle for up to ten rounds. The bound makes a purchase that is never
    // confirmed fail at the comparison below instead of hanging the test.
    for (int i = 0; i < 10 && Confirmed().empty(); ++i) Settle();
    EXPECT_EQ(Grants(), (Strings{"AddEnergy 100 Shop", "AddHintPoint 5"}));
}

TEST_F(UITimedOfferPopupTest, TheHintOfferTakesThePacksInTurnAndTheFlagBringsTheSecondBack) {
    struct Step {
        const char* buy;  // bought before the showing, none for nothing
        int flag;
        std::optional<int> row;
    };
    // Without the flag the offer is the first hint pack not yet bought: 107, then 108, then 109,
    // and none after all three. With the flag it is 108, even once all three are bought.
    const Step steps[] = {
        {nullptr, 0, 107}, {"pack.hint1", 0, 108}, {"pack.hint2", 0, 109},
        {nullptr, 1, 108},  // the flag wins even after the second was bought
        {"pack.hint3", 0, std::nullopt}, {nullptr, 1, 108},
    };
    int order = 0;
    for (const Step& step : steps) {
        if (step.buy) {
            ASSERT_TRUE(Pay(step.buy, "order-" + std::to_string(++order)));
        }
        host::PlayerPrefs::SetInt(QLXDefine::KeyFlagHintOffer2ShowAgain, step.flag);
        auto* popup = Open<UISpecialHintPopop>("SpecialHintPack");
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Record() ? std::optional<int>(popup->Record()->Id) : std::nullopt, step.row) << order;
        if (step.row) {
            EXPECT_EQ(popup->TxtTitle()->text(), Row(*step.row)->Name) << order;
        }
        Close(popup);
    }
}

TEST_F(UITimedOfferPopupTest, LeavingTheHintOfferRaisesItsNoticeAndBuyingItDoesNot) {
    int raised = 0;
    // The event is reached through the class and not through one popup, and the handler refers to
    // a local variable, so the subscription must be removed before the test returns.
    const host::SubscriptionId id = UISpecialHintPopop::OnShowNotice().Subscribe([&] { ++raised; });
    auto* popup = Open<UISpecialHintPopop>("SpecialHintPack");
    EXPECT_EQ(popup->AmountText(ItemType::Help), "2");
    popup->OnExitClick();
    Frames(2);
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(raised, 1);

    Open<UISpecialHintPopop>("SpecialHintPack");
    popup->OnBuyClick();
    Frames(2);
    EXPECT_EQ(fake->calls.back(), "Pay(pack.hint1)");
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(raised, 1);
    UISpecialHintPopop::OnShowNotice().Unsubscribe(id);
}

TEST_F(UITimedOfferPopupTest, AHomePackShowsItsFixedListWhateverItsRowSaysAndAPurchaseGrantsThatList) {
    auto* popup = Open<UISpecialHivePackPopup>("SpecialHivePack", Home(PackageType::HivePack2));
    // Row 111 says 300 coins and 40 gems, while the list fixed for this pack is 50000 coins, 10
    // tickets and 50 wood.
    EXPECT_EQ(popup->AmountText(ItemType::Coin), "50000");
    EXPECT_EQ(popup->AmountText(ItemType::Ticket), "10");
    EXPECT_EQ(popup->AmountText(ItemType::Wood), "50");
    EXPECT_EQ(popup->AmountIcon(ItemType::Wood)->Type(), ItemType::Wood);
    EXPECT_EQ(popup->TxtTitle()->text(), "txtSpecialHivePack");
    EXPECT_EQ(Row(111)->Rewards, "1_300;2_40") << "the shared row stays as the table has it";
    Close(popup);

    ASSERT_TRUE(Pay("pack.hive2", "order-1"));
    ASSERT_FALSE(ledger().DataPurchase()->History.empty());
    // In the recorded list 1 is coins, 6 tickets and 5 wood, matching the grants below, so the
    // buyer gets what the popup displayed.
    EXPECT_EQ(ledger().DataPurchase()->History.back().Rewards, "1_50000;6_10;5_50") << "the order records that list";
    EXPECT_EQ(Grants(), (Strings{"AddCoin 50000 Shop", "AddTicket 10 Shop", "AddWood 50 Shop"}));
}

TEST_F(UITimedOfferPopupTest, AHomeOfferWithoutItsPackOrWithAnotherKindHasNothingToSell) {
    log->Clear();
    // Opened without a Param, so there is no pack kind to look up; the popup still opens but has
    // no record to buy.
    auto* popup = Open<UISpecialHivePackPopup>("SpecialHivePack");
    EXPECT_FALSE(popup->Record());
    EXPECT_TRUE(Logged("shown without a home pack"));
    const std::size_t calls = fake->calls.size();
    popup->OnBuyClick();
    EXPECT_EQ(fake->calls.size(), calls);
    Close(popup);

    Open<UISpecialHivePackPopup>("SpecialHivePack", Home(PackageType::BeingerPack));
    EXPECT_FALSE(popup->Record());
    EXPECT_TRUE(Logged("BeingerPack is no home pack"));
}

TEST_F(UITimedOfferPopupTest, TheUpSaleOffersTheSecondThenTheThirdHomePackAndClosesOnceBothAreBought) {
    auto* popup = Open<UISpecialHiveUpSalePopup>("SpecialHivePackUpSale");
    EXPECT_EQ(popup->Record()->Id, 111);
    EXPECT_EQ(popup->TxtTitle()->text(), "txtSpledidHivePack");
    EXPECT_EQ(popup->AmountText(ItemType::Coin), "50000") << "the list the ledger grants";
    EXPECT_FALSE(popup->AmountText(ItemType::Gem)) << "no gems in it";
    Close(popup);

    // The choice is made at each showing: with 111 bought the next one offers 112, and with both
    // bought there is no record left.
    ASSERT_TRUE(Pay("pack.hive2", "order-1"));
    Open<UISpecialHiveUpSalePopup>("SpecialHivePackUpSale");
    EXPECT_EQ(popup->Record()->Id, 112);
    EXPECT_EQ(popup->TxtTitle()->text(), "txtSupermeHintPack");
    Close(popup);

    ASSERT_TRUE(Pay("pack.hive3", "order-2"));
    Open<UISpecialHiveUpSalePopup>("SpecialHivePackUpSale");
    // Two frames after the show request the popup has already hidden itself, and it no longer
    // counts as the top visible one.
    EXPECT_FALSE(popup->Record());
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    EXPECT_NE(tarn::ui::UIManager::GetTopVisiblePopup(), popup);
}

TEST_F(UITimedOfferPopupTest, AMissingRowLeavesTheOfferUnfilledWithABuyButtonThatDoesNothing) {
    ConfigManager::ConfigShop().Clear();
    log->Clear();
    auto* popup = Open<UIReturnPopup>("ReturnPack");
    EXPECT_FALSE(popup->Record());
    EXPECT_TRUE(Logged("no ReturnPack row"));
    const std::size_t calls = fake->calls.size();
    popup->OnBuyClick();
    EXPECT_EQ(fake->calls.size(), calls);
}

}  // namespace
}  // namespace velmo
