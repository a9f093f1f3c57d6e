// The home checkout: the shopping list read in key order into cells with their counts and prices, the
// two totals, the rows of three, and the payment, which checks both balances before it takes either,
// opens the buy-more popup for the first currency short and applies the room before it charges.
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitItem.h"
#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using Items = std::map<std::string, int>;

// Runs the checkout popup against a real hub and edit manager. A test sets the balances, opens the
// popup either directly with a made-up shopping list or through the edit view with decorations in
// the room, presses apply, and reads the balances, the saved layout, the logged events and the
// requests sent to the shop popup. Prices are loaded before the hub starts. A payment goes through
// only while a room is being edited, so tests that expect a charge open one first.
class UIHiveEditSubmitPopupTest : public testing::HiveWorldFixture {
protected:
    UIHiveEditSubmitPopupTest() {
        PriceShop();
        UseSubmitPopup();
        StartHub();
    }
    static void PriceShop() {
        // Coin prices are charged five times over (decor_coin_factor); 2,000 falls in the free band.
        ConfigManager::ConfigHiveShop().Clear();
        // With the factor of five, 200 becomes 1,000, 60 becomes 300, 30 becomes 150, and 400
        // becomes 2,000, which is free. Gem prices are used as they stand.
        ConfigManager::ConfigHiveShop().LoadFromString(testing::TableText(
            "Id\tCoin\tGem\tPriceType\tEnable",
            {"1011001\t200\t0\tCoin\ttrue", "1021001\t60\t0\tCoin\ttrue", "1031001\t0\t15\tGem\ttrue",
             "1041001\t0\t15\tGem\ttrue", "1051001\t400\t0\tCoin\ttrue", "1061001\t30\t0\tGacha\ttrue"}));
    }

    // Shows the popup with any list, whether or not a room is being edited. The few frames let it
    // build its rows before a test reads them.
    UIHiveEditSubmitPopup* Open(const Items& items) {
        auto param = std::make_shared<UIHiveEditSubmitPopup::Param>();
        param->EditManager = editManager;
        param->BuyItems = items;
        tarn::ui::UIManager::ShowPopup(UIHiveEditSubmitPopup::kPopupName, param);
        Frames(3);
        return Popup();
    }
    // Null when the popup is not there or the name belongs to another type.
    UIHiveEditSubmitPopup* Popup() {
        return dynamic_cast<UIHiveEditSubmitPopup*>(popups()->GetPopup(UIHiveEditSubmitPopup::kPopupName));
    }
    // A closed popup can still be asked for its state, so existence is not enough: the object has
    // to be active in the scene and the popup not hidden.
    bool Showing(UIHiveEditSubmitPopup* popup) {
        return popup && popup->gameObject()->activeInHierarchy() &&
               popup->VisibilityState() != tarn::ui::VisibilityState::Hidden;
    }
    void SetMoney(int coins, int gems) {
        PlayerProperty& p = hub->Properties();
        // Each balance is emptied first, so the given amounts are totals and not additions. The
        // checks keep zero amounts out of the add and subtract calls.
        if (p.Coin() > 0) p.SubtractCoin(p.Coin(), "Test");
        if (p.Gem() > 0) p.SubtractGem(p.Gem(), "Test");
        if (coins > 0) p.AddCoin(coins, "Test");
        if (gems > 0) p.AddGem(gems, "Test");
        Settle();
    }
    // The rows on screen, each its shown cells' "<id> <count text> <price text>".
    std::vector<Strings> Rows(UIHiveEditSubmitPopup* popup) {
        std::vector<Strings> rows;
        host::LoopListView* list = popup->parts().scrollItems.Get();
        for (int i = 0; i < list->itemCount(); ++i) {
            host::LoopListItem* view = list->GetShownItemByItemIndex(i);
            // The list has a view only for rows on screen, so a row scrolled out of sight is left
            // out of the result.
            if (!view) continue;
            Strings cells;
            for (const auto& cell : view->GetComponent<UIHiveEditSubmitItem>()->ListSubItems) {
                // The last row can have fewer than three items, and its spare cells are hidden,
                // not removed.
                if (!cell->gameObject()->activeSelf()) continue;
                // The word at the end comes from the gem toggle, so a cell showing the right
                // number under the wrong currency fails the comparison.
                cells.push_back(std::to_string(cell->GetInfo()->Record->Id) + " " + cell->parts().txtCount->text() + " " +
                                cell->parts().txtPrice->text() + (cell->parts().oxToggleGem->Visible() ? " gem" : " coin"));
            }
            rows.push_back(cells);
        }
        return rows;
    }
    std::vector<std::shared_ptr<UIShopDlg::ItemTypeToBuy>> ShopRequests() const {
        std::vector<std::shared_ptr<UIShopDlg::ItemTypeToBuy>> requests;
        // A Shop popup opened with some other parameter still adds an entry, a null one. It is
        // therefore counted, and a test asserts the pointer before reading it.
        for (const testing::RecordingPopup::Shown& shown : testing::RecordingPopup::Log())
            if (shown.name == "Shop") requests.push_back(std::dynamic_pointer_cast<UIShopDlg::ItemTypeToBuy>(shown.param));
        return requests;
    }
    // The home room open in the edit view, emptied, with a table (300 coins) and a vase (15 gems) placed
    // beyond the stock, and the apply button pressed: the checkout shows.
    // The first room open in edit mode, as a tap on its shadow opens it.
    void EditTheFirstRoom() {
        OpenHive();
        // The room is emptied before the world is built from it, so the decorations placed later
        // are the only ones in the layout.
        EXPECT_TRUE(hub->Hive().UpdateRoom(0, {"2201001_0", "2301001_0"}, "{}"));
        Settle();
        BuildWorld();
        Tap(world->Shadow({-30, -30}));
        // Entering edit mode takes a number of frames, and the view has to be ready before its
        // apply button can be used.
        Frames(45);
        EXPECT_TRUE(editView->IsReady());
    }
    UIHiveEditSubmitPopup* CheckOutTableAndVase() {
        EditTheFirstRoom();
        DecoRoot* room = area->ListRooms().front();
        // The positions are relative to the room and 12 apart along x, so that the table and the
        // vase do not overlap.
        for (const auto& [id, at] : {std::pair{1021001, host::Vector3{8, 8, 1}}, std::pair{1031001, host::Vector3{20, 8, 1}}}) {
            EXPECT_TRUE(Await(world->CreateAndApplyADeco("", id, 0, 0, room->Position() + at)));
            // The decoration is created straight through the world and not from the catalogue, so
            // it has to be booked in the recording by hand. With none in stock, each one counts as
            // shopping, and the counter reads 2.
            editRecording->AddToRoom(id);
        }
        EXPECT_EQ(editView->TxtShoppingCount()->text(), "2");
        editView->OnButtonApplyClick();
        Frames(3);
        return Popup();
    }
    // The decoration layout held in the room's model; an emptied room reads "{}".
    std::string SavedLayout() { return hive().GetRoomModel(0)->DecoJson; }
    // Keeps the apply events in the order they were logged, so a test can check that a payment was
    // reported once, or not at all.
    Strings ApplyEvents() const {
        Strings found;
        for (const std::string& event : Events())
            if (event.find("apply_decor") != std::string::npos) found.push_back(event);
        return found;
    }
};

TEST_F(UIHiveEditSubmitPopupTest, TwoGemDecorationsAtFifteenGemsMakeThirtyGemsAndNoCoins) {
    UIHiveEditSubmitPopup* popup = Open({{"1031001", 1}, {"1041001", 1}});
    ASSERT_TRUE(Showing(popup));
    EXPECT_EQ(popup->TotalGem(), 30);
    EXPECT_EQ(popup->TotalCoin(), 0);
    EXPECT_EQ(popup->parts().txtTotalGem->text(), "30");
    EXPECT_EQ(popup->parts().txtTotalCoin->text(), "0");
    EXPECT_EQ(Rows(popup), (std::vector<Strings>{{"1031001 x1 15 gem", "1041001 x1 15 gem"}}));
}

TEST_F(UIHiveEditSubmitPopupTest, FiveDecorationsInRowsOfThreeMakeTwoRowsTheSecondHidingItsLastCell) {
    // Eight entries go in and three are dropped. The five left fill one row of three and one of
    // two.
    UIHiveEditSubmitPopup* popup = Open({{"1051001", 1}, {"1011001", 2}, {"1041001", 3}, {"1021001", 1}, {"1061001", 4},
                                         // left out: no count, not a number, not sold in the home shop
                                         {"1031001", 0}, {"10x1", 2}, {"9999999", 1}});
    ASSERT_TRUE(Showing(popup));
    EXPECT_EQ(popup->parts().scrollItems->itemCount(), 2);
    // The map's key order; the gacha row's coins and the free band's 0 coins count as coin rows.
    EXPECT_EQ(Rows(popup), (std::vector<Strings>{{"1011001 x2 2,000 coin", "1021001 x1 300 coin", "1041001 x3 45 gem"},
                                                 {"1051001 x1 0 coin", "1061001 x4 600 coin"}}));
    // 2,000 + 300 + 0 + 600 = 2,900. The free band goes by the price of one piece: two at 1,000
    // cost 2,000 and are charged, while one at 2,000 is free.
    EXPECT_EQ(popup->TotalCoin(), 2900);
    EXPECT_EQ(popup->parts().txtTotalCoin->text(), "2,900");
    EXPECT_EQ(popup->TotalGem(), 45);
}

TEST_F(UIHiveEditSubmitPopupTest, ShowingAgainRecomputesTheTotalsAndRefreshesTheRowsInPlace) {
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}});
    EXPECT_EQ(popup->parts().txtTotalCoin->text(), "1,000");
    popup->OnCloseClick();
    Frames(3);
    popup = Open({{"1021001", 1}});
    // The total is 300 and not 1,300, so nothing is carried over from the list shown before.
    EXPECT_EQ(popup->TotalCoin(), 300);
    EXPECT_EQ(Rows(popup), (std::vector<Strings>{{"1021001 x1 300 coin"}}));
    popup->OnCloseClick();
    Frames(3);
    popup = Open({});
    EXPECT_EQ(popup->parts().scrollItems->itemCount(), 0);
    EXPECT_EQ(popup->parts().txtTotalCoin->text(), "0");
}

TEST_F(UIHiveEditSubmitPopupTest, TotalsReadInGroupsOfThree) {
    EXPECT_EQ(UIHiveEditSubmitPopup::TotalText(0), "0");
    // A negative amount is shown as zero, not with a minus sign.
    EXPECT_EQ(UIHiveEditSubmitPopup::TotalText(-5), "0");
    EXPECT_EQ(UIHiveEditSubmitPopup::TotalText(7), "7");
    EXPECT_EQ(UIHiveEditSubmitPopup::TotalText(1234567), "1,234,567");
}

TEST_F(UIHiveEditSubmitPopupTest, WithoutAShoppingListThePopupShowsNothingAndChargesNothing) {
    SetMoney(5000, 50);
    // The base parameter type carries neither an edit manager nor items, so the popup opens with
    // no rows, and pressing apply has to leave both balances alone.
    tarn::ui::UIManager::ShowPopup(UIHiveEditSubmitPopup::kPopupName, std::make_shared<tarn::ui::UIParam>());
    Frames(3);
    UIHiveEditSubmitPopup* popup = Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->parts().scrollItems->itemCount(), 0);
    popup->OnButtonApplyClick();
    Frames(3);
    EXPECT_EQ(hub->Properties().Coin(), 5000);
    EXPECT_EQ(hub->Properties().Gem(), 50);
    EXPECT_TRUE(ApplyEvents().empty());
}

TEST_F(UIHiveEditSubmitPopupTest, EnoughCoinsButTooFewGemsAsksForTheMissingGemsAndTakesNothing) {
    SetMoney(5000, 20);
    // The cost is 1,000 coins and 2 * 15 = 30 gems. The coins are there, the gems are 10 short.
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}, {"1031001", 2}});
    popup->OnButtonApplyClick();
    Frames(3);
    const auto requests = ShopRequests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(requests[0]);
    EXPECT_EQ(requests[0]->Type, ItemType::Gem);
    // Only the missing part is asked for: 30 - 20 = 10.
    EXPECT_EQ(requests[0]->AmountRequire, 10);
    EXPECT_TRUE(requests[0]->isLacked);
    EXPECT_FALSE(requests[0]->isShowPopupPrevious);
    EXPECT_EQ(requests[0]->TypeShowAgain, ItemType::None);
    EXPECT_EQ(hub->Properties().Coin(), 5000) << "no coins taken while the gems fall short";
    EXPECT_EQ(hub->Properties().Gem(), 20);
    EXPECT_TRUE(Showing(popup)) << "the checkout waits under the buy-more popup";
    EXPECT_EQ(popup->TotalCoin(), 1000);
    EXPECT_TRUE(ApplyEvents().empty());
}

TEST_F(UIHiveEditSubmitPopupTest, CoinsAreAskedForFirstWhenBothFallShort) {
    SetMoney(400, 0);
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}, {"1031001", 2}});
    popup->OnButtonApplyClick();
    Frames(3);
    const auto requests = ShopRequests();
    // Gems are 30 short as well, yet a single request is made, for 1,000 - 400 = 600 coins. The
    // gems would come up at a later press.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Type, ItemType::Coin);
    EXPECT_EQ(requests[0]->AmountRequire, 600);
    EXPECT_EQ(hub->Properties().Coin(), 400);
}

TEST_F(UIHiveEditSubmitPopupTest, WhenBothSufficeEachTotalIsTakenOnceAndThePopupCloses) {
    SetMoney(5000, 50);
    // Without an edited room the same press takes nothing, as the next test shows.
    EditTheFirstRoom();
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}, {"1031001", 2}});
    popup->OnButtonApplyClick();
    // Read before any frame has run, so the charge happens within the click itself.
    EXPECT_EQ(hub->Properties().Coin(), 5000 - 1000) << "nothing to wait for when the edit applies at once";
    // A second press before the popup has closed must not charge again. The balances below show
    // one payment: 5,000 - 1,000 coins and 50 - 30 gems.
    popup->OnButtonApplyClick();
    Frames(5);
    EXPECT_EQ(hub->Properties().Coin(), 4000);
    EXPECT_EQ(hub->Properties().Gem(), 20);
    EXPECT_FALSE(Showing(popup));
    EXPECT_EQ(ApplyEvents(), Strings{R"(UmCustomEvent(apply_decor,{"value":"Coin: 1000 Gem: 30"}))"});
}

TEST_F(UIHiveEditSubmitPopupTest, ACheckoutWithoutAnEditedRoomTakesNothing) {
    SetMoney(5000, 50);
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}, {"1031001", 2}});
    popup->OnButtonApplyClick();
    Frames(5);
    EXPECT_EQ(hub->Properties().Coin(), 5000);
    EXPECT_EQ(hub->Properties().Gem(), 50);
    EXPECT_TRUE(ApplyEvents().empty());
    // The popup closes even though nothing was applied or charged.
    EXPECT_FALSE(Showing(popup));
}

TEST_F(UIHiveEditSubmitPopupTest, ASecondPressAfterBuyingMorePaysFromTheSameTotals) {
    SetMoney(5000, 20);
    EditTheFirstRoom();
    UIHiveEditSubmitPopup* popup = Open({{"1011001", 1}, {"1031001", 2}});
    popup->OnButtonApplyClick();
    Frames(3);
    // The popup stays open and keeps its totals, so after this top-up the next press pays from
    // them: 20 + 100 - 30 = 90 gems.
    hub->Properties().AddGem(100, "Test");
    popup->OnButtonApplyClick();
    Frames(5);
    EXPECT_EQ(hub->Properties().Coin(), 4000);
    EXPECT_EQ(hub->Properties().Gem(), 90);
    EXPECT_EQ(ApplyEvents().size(), 1u);
}

TEST_F(UIHiveEditSubmitPopupTest, APaidCheckoutAppliesAndSavesTheRoomAndTakesEachTotalOnce) {
    SetMoney(1000, 40);
    UIHiveEditSubmitPopup* popup = CheckOutTableAndVase();
    ASSERT_TRUE(Showing(popup));
    EXPECT_EQ(popup->TotalCoin(), 300);
    EXPECT_EQ(popup->TotalGem(), 15);
    popup->OnButtonApplyClick();
    // Applying, leaving the edit view and showing the home view again take many frames, and Settle
    // then lets the save finish before the layout is read.
    Frames(40);
    Settle();
    EXPECT_EQ(hub->Properties().Coin(), 700);
    EXPECT_EQ(hub->Properties().Gem(), 25);
    const std::string layout = SavedLayout();
    EXPECT_NE(layout.find("1021001"), std::string::npos) << layout;
    EXPECT_NE(layout.find("1031001"), std::string::npos) << layout;
    EXPECT_FALSE(Showing(popup));
    EXPECT_TRUE(Shows("Hive"));
    EXPECT_EQ(ApplyEvents(), Strings{R"(UmCustomEvent(apply_decor,{"value":"Coin: 300 Gem: 15"}))"});
}

TEST_F(UIHiveEditSubmitPopupTest, ACheckoutShortOfGemsAppliesNothing) {
    SetMoney(1000, 10);
    // The vase needs 15 gems and there are 10. The 300 coins are covered, so the gems alone hold
    // the payment back.
    UIHiveEditSubmitPopup* popup = CheckOutTableAndVase();
    popup->OnButtonApplyClick();
    Frames(40);
    Settle();
    EXPECT_EQ(hub->Properties().Coin(), 1000);
    // The layout is still the emptied one: placing decorations in the edit view does not save
    // them, only a payment that goes through does.
    EXPECT_EQ(SavedLayout(), "{}");
    EXPECT_TRUE(Shows(UIHiveEditView::kViewName)) << "still editing";
    ASSERT_EQ(ShopRequests().size(), 1u);
    EXPECT_EQ(ShopRequests()[0]->Type, ItemType::Gem);
    EXPECT_EQ(ShopRequests()[0]->AmountRequire, 5);
}

// Whatever the disk does while a checkout pays, the payment and the room land together: both totals
// are taken in the room's own batch.
TEST_F(UIHiveEditSubmitPopupTest, ACrashAnywhereInThePaymentNeverChargesForARoomNotSaved) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    // Each round ends in one of these three counters, so the checks after the loop can tell that
    // both outcomes really occurred.
    int paidAndSaved = 0, savedUnpaid = 0, neither = 0;
    // Round by round the crash moves one file system call later, beginning with the first call
    // after the press. There is no upper bound here; the loop ends at the first round whose
    // payment finishes before its crash point.
    for (std::size_t at = 0;; ++at) {
        auto disk = std::make_shared<host::FaultInjectingFileSystem>();
        // Each round starts the game anew on an empty disk and repeats the setup, so nothing from
        // the previous crash carries over.
        RestartGameOn(disk);
        PriceShop();
        UseSubmitPopup();
        StartHub();
        SetMoney(1000, 40);
        UIHiveEditSubmitPopup* popup = CheckOutTableAndVase();
        ASSERT_TRUE(popup) << "crash at call " << at;
        // Writes still pending from the setup have to be done before the calls are counted,
        // otherwise the crash could hit them and not the payment.
        Settle();
        const std::size_t before = disk->callCount();
        disk->InjectFault(at, Fault::Crash);
        popup->OnButtonApplyClick();
        Frames(20);
        Settle();
        // True when the payment made enough calls to arrive at the crash point. With at = 0, one
        // call is enough.
        const bool reached = disk->callCount() > before + at;

        // The power cut is applied to a copy of the disk, and the game is started from that copy,
        // so what is read below is what a player would find after the crash.
        auto afterCut = std::make_shared<host::FaultInjectingFileSystem>(*disk);
        afterCut->PowerLoss();
        RestartGameOn(afterCut);
        StartHub();
        const int coins = hub->Properties().Coin(), gems = hub->Properties().Gem();
        const std::string layout = SavedLayout();
        const bool saved = layout.find("1021001") != std::string::npos && layout.find("1031001") != std::string::npos;
        // 1,000 - 300 coins and 40 - 15 gems. A mix such as 700 coins with 40 gems is neither paid
        // nor untouched, and fails the check below.
        const bool paid = coins == 700 && gems == 25;
        EXPECT_TRUE(paid || (coins == 1000 && gems == 40)) << "both totals or neither, crash at call " << at;
        EXPECT_TRUE(saved || !paid) << "paid for a room not saved, crash at call " << at;
        EXPECT_TRUE(paid || !saved) << "a room saved unpaid, crash at call " << at;
        (paid ? paidAndSaved : saved ? savedUnpaid : neither) += 1;
        // Leaving only after the checks means the last round, which ran without a crash, is
        // counted too.
        if (!reached) break;
    }
    EXPECT_GT(paidAndSaved, 0);
    EXPECT_EQ(savedUnpaid, 0);
    // Some crash has to come early enough to lose both the payment and the room; otherwise the
    // injected faults would have tested nothing.
    EXPECT_GT(neither, 0);
}

}  // namespace
}  // namespace velmo
