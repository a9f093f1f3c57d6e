/*
 * Checks the shop card and the package tab that lists such cards, over a small table of packs laid
 * out here. Setup fills a card from one table row, and the tests set up the same card repeatedly
 * to see that nothing stays from the row before. The tab picks the rows to list and listens for
 * purchases while it is shown. Payments go through the ledger of the base fixture, and the
 * purchase counts on the cards follow it.
 */
#include "game/Scripts/UI/PackageInShop/UIMainMenuPackageItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/UI/PackageInShop/UIPackageTab.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/UI/PackageInShop/PackFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;

class UIMainMenuPackageItemTest : public testing::PackFixture {
protected:
    // The rows are chosen for the tests below: 104 has one reward more than a card holds, 105 and
    // 106 share a special kind, and 110 is the only one of its kind.
    UIMainMenuPackageItemTest() {
        UsePacks({
            Pack(101, "txtPackBeginner", "0.99", "1_20000;2_50;4_3", "pack.beginner", 60, "BeingerPack"),
            Pack(102, "txtPackLimited", "4.99", "1_50000;4_1200;6_5", "pack.limited", 50, "LimitedPack"),
            Pack(103, "txtPackNovice", "1.2", "1_10000;7_2", "pack.novice", 40, "NovicePack"),
            Pack(104, "Crowded", "1", "1_1;2_2;3_3;4_4", "pack.crowded", 0, "BeingerPack"),
            Pack(105, "Energy", "1.99", "3_40;4_30", "pack.energy", 50, "SpecialEnergyPack"),
            Pack(106, "Energy again", "1.99", "3_40", "pack.energy2", 50, "SpecialEnergyPack"),
            Pack(110, "Home", "1.99", "1_20000", "pack.hive1", 40, "HivePack1"),
        });
        UIMainMenuPackageItem::RegisterTemplate(engine->templates());
        card = host::Object::Instantiate(UIMainMenuPackageItem::kTemplateName)->GetComponent<UIMainMenuPackageItem>();
    }

    UIMainMenuPackageItem* card = nullptr;
};

TEST_F(UIMainMenuPackageItemTest, ACardShowsItsPacksNameRewardsPriceAndPicture) {
    struct Case {
        int row;
        bool limited;
        Strings texts;
        const char* price;
    };
    // Prices round up to whole dollars: 0.99 gives $1, 4.99 gives $5, and 1.2 gives $2, where
    // rounding to the nearest would give $1.
    const Case cases[] = {
        {101, false, {" 20,000", " 50", " x3"}, "$1"},
        {102, true, {" 50,000", " 1,200", " 5"}, "$5"},  // separators for hint points too
        {103, false, {" 10,000", " x2"}, "$2"},           // helps counted with "x"; the third slot hidden
    };
    for (const Case& c : cases) {
        card->Setup(Row(c.row));
        EXPECT_EQ(card->ShownRewardTexts(c.limited), c.texts) << c.row;
        EXPECT_TRUE(card->RowShown(c.limited)) << c.row;
        EXPECT_FALSE(card->RowShown(!c.limited)) << c.row;
        EXPECT_FALSE(card->Description()->activeSelf()) << c.row;
        EXPECT_EQ(card->TxtPrice()->text(), c.price) << c.row;
        EXPECT_EQ(card->TxtTitle()->text(), Row(c.row)->Name) << "untranslated: the key";
        EXPECT_EQ(card->Picture()->Id(), std::to_string(c.row));
        EXPECT_EQ(card->Picture()->Type(), ItemType::Shop);
        EXPECT_EQ(card->Picture()->gameObject()->GetComponent<host::RectTransform>()->sizeDelta(),
                  host::Vector2(220, 220));
    }
    card->Setup(Row(101));
    const host::Color beginner = card->Background()->color();
    card->Setup(Row(103));
    EXPECT_NE(card->Background()->color(), beginner) << "each pack kind its own background";
}

TEST_F(UIMainMenuPackageItemTest, AReusedCardShowsOnlyItsOwnRewardsAndTooManyRewardsShowNoneWithOneLogLine) {
    card->Setup(Row(101));
    log->Clear();
    // Four rewards do not fit three slots, so the card shows none of them instead of the first
    // three, and it also drops those of pack 101.
    card->Setup(Row(104));
    EXPECT_TRUE(card->ShownRewardTexts(false).empty());
    EXPECT_EQ(Count("pack 104 has 4 rewards for 3 slots"), 1);
    card->Setup(Row(103));
    EXPECT_EQ(card->ShownRewardTexts(false), (Strings{" 10,000", " x2"}));
    // Setting up the limited pack in between switches to the other reward row, so the checks that
    // follow prove the switch back.
    card->Setup(Row(102));
    card->Setup(Row(101));
    EXPECT_EQ(card->ShownRewardTexts(false), (Strings{" 20,000", " 50", " x3"}));
    EXPECT_FALSE(card->RowShown(true));
}

TEST_F(UIMainMenuPackageItemTest, ABoughtPackShowsOneOfOneAndADeadButtonAndTheBuyButtonStartsThePayFlow) {
    card->Setup(Row(101));
    EXPECT_EQ(card->TxtPurchaseCount()->text(), "0/1");
    EXPECT_TRUE(card->BtnPurchase()->interactable());
    card->OnBuyClick();
    EXPECT_EQ(fake->calls.back(), "Pay(pack.beginner)");

    ASSERT_TRUE(Pay("pack.beginner", "order-1"));
    card->Setup(Row(101));
    EXPECT_EQ(card->TxtPurchaseCount()->text(), "1/1");
    EXPECT_FALSE(card->BtnPurchase()->interactable());
    card->Setup(Row(103));
    EXPECT_EQ(card->TxtPurchaseCount()->text(), "0/1");
    EXPECT_TRUE(card->BtnPurchase()->interactable());
}

TEST_F(UIMainMenuPackageItemTest, ACardWithoutARowHidesItselfAndAsksForTheInternet) {
    card->Setup(nullptr);
    EXPECT_FALSE(card->Card()->activeSelf());
    EXPECT_TRUE(card->NeedInternet()->activeSelf());
    const std::size_t calls = fake->calls.size();
    card->OnBuyClick();
    EXPECT_EQ(fake->calls.size(), calls) << "nothing to buy";
    card->Setup(Row(101));
    EXPECT_TRUE(card->Card()->activeSelf());
    EXPECT_FALSE(card->NeedInternet()->activeSelf());
}

// The tab in a 492 x 700 panel.
class UIPackageTabTest : public UIMainMenuPackageItemTest {
protected:
    // The tab is left hidden, so each test begins with its own Show and can count subscriptions
    // from there.
    UIPackageTabTest() {
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        canvas->GetComponent<host::RectTransform>()->SetSizeDelta({540, 960});
        host::GameObject* panel = host::DefaultControls::CreateUIObject("Panel", canvas->transform());
        panel->GetComponent<host::RectTransform>()->SetSizeDelta({540, 700});
        tab = UIPackageTab::BuildTemplate(panel->transform(), engine->templates());
        tab->Hide();
    }
    // Null when the list shows no view for that index, so the tests run frames after Show and
    // assert the result before they use it.
    UIMainMenuPackageItem* Shown(int index) {
        host::LoopListItem* view = tab->Scroll()->GetShownItemByItemIndex(index);
        return view ? view->GetComponent<UIMainMenuPackageItem>() : nullptr;
    }

    UIPackageTab* tab = nullptr;
};

TEST_F(UIPackageTabTest, TheTabListsThePackagesWithoutTheFirstRowOfEachSpecialKind) {
    tab->Show();
    Frames(2);
    std::vector<int> ids;
    for (const ConfigShopRecord& row : tab->Records()) ids.push_back(row.Id);
    // Of the seven rows, 105 goes as the first SpecialEnergyPack and 110 as the first HivePack1,
    // while 106 stays as the second of its kind. 101 and 104 share BeingerPack and both stay,
    // since that kind is not treated as special.
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 104, 106}));
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(Shown(0)->Record()->Id, 101);
    host::LoopListView& list = *tab->Scroll();
    // Five records take the indexes 0 to 4, so these two are the nearest ones outside and must
    // give no item.
    EXPECT_FALSE(tab->OnGetItemByIndex(list, -1));
    EXPECT_FALSE(tab->OnGetItemByIndex(list, 5));
}

TEST_F(UIPackageTabTest, APurchaseWhileTheTabShowsRefreshesItsCardsAndAHiddenTabStopsListening) {
    tab->Show();
    Frames(2);
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(Shown(0)->TxtPurchaseCount()->text(), "0/1");
    // Others may listen to this event too, so later checks compare with this count and not with
    // one.
    const std::size_t listening = ledger().OnPurchasedPack.Count();
    ASSERT_TRUE(Pay("pack.beginner", "order-1"));
    // No Show or Setup is called between the payment and this check; the refresh has to come from
    // the tab's subscription.
    EXPECT_EQ(Shown(0)->TxtPurchaseCount()->text(), "1/1");

    tab->Hide();
    EXPECT_EQ(ledger().OnPurchasedPack.Count(), listening - 1);
    tab->Show();
    tab->Show();
    EXPECT_EQ(ledger().OnPurchasedPack.Count(), listening) << "one subscription however often it shows";
}

}  // namespace
}  // namespace velmo
