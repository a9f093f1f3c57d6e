// The reward popup beside the publisher glue, where its analytics events and the texts of its payments
// and grants can be read.
#include "game/Scripts/UI/Reward/UIRewardDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using ViewType = UIRewardDlg::ViewType;

// Checks a purchase in the reward popup through the recorded payments, grants and analytics calls,
// which show steps that balances alone would hide. Offer() builds a Buy parameter priced at 10
// gems, Show() opens the popup with it, and the test presses Buy through its handler. The offer
// number ends up in the text of each payment, as in "Shop_3" for source "Shop" and number 3.
class UIRewardDlgLedgerTest : public testing::LedgerFixture {
protected:
    UIRewardDlg* Show(std::shared_ptr<UIRewardDlg::Param> param) {
        tarn::ui::UIManager::ShowPopup("Reward", std::move(param));
        Frames(2);
        return RewardPopup();
    }
    std::shared_ptr<UIRewardDlg::Param> Offer(QLXItemList items, int itemName) {
        auto param = std::make_shared<UIRewardDlg::Param>();
        param->Type = ViewType::Buy;
        param->ListItems = std::move(items);
        param->ItemPrice = QLXItem("2", 10);
        param->AnalyticSink = "Shop";
        param->AnalyticSource = "Shop";
        param->ItemName = itemName;
        return param;
    }
    // Keeps just the events whose name starts with "buy_", so other events logged by the same
    // purchase do not disturb the comparison.
    std::vector<std::string> BuyEvents() {
        std::vector<std::string> found;
        for (const std::string& e : Events())
            if (e.find("(buy_") != std::string::npos) found.push_back(e);
        return found;
    }
};

// The second case lists gems before coins and expects the gem event, which shows that the first
// item decides. The last case expects no event at all.
TEST_F(UIRewardDlgLedgerTest, ABuyBooksItsPaymentAndGrantUnderTheOfferNumberAndLogsTheEventOfTheFirstItem) {
    const struct {
        QLXItemList items;
        const char* event;
    } cases[] = {
        {{QLXItem("1", 1000)}, "UmCustomEvent(buy_coin,{\"id\":\"3\"})"},
        {{QLXItem("2", 50), QLXItem("1", 5)}, "UmCustomEvent(buy_gem,{\"id\":\"3\"})"},
        {{QLXItem("3", 20)}, "UmCustomEvent(buy_energy_pack,{\"id\":\"3\"})"},
        {{QLXItem("4", 5)}, "UmCustomEvent(buy_hint_pack,{\"id\":\"3\"})"},
        {{QLXItem("5", 60)}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.front().Id);
        // Both recordings are emptied for each case, so entry 0 below is this case's payment and
        // entry 1 its grant.
        grants->clear();
        fake->calls.clear();
        Show(Offer(c.items, 3))->OnButtonBuyClick();
        ASSERT_FALSE(Grants().empty());
        EXPECT_EQ(Grants().front(), "SubtractGem 10 Shop_3");
        if (c.items.front().Type != ItemType::HintPoint) {  // hint points are granted without a source
            // Seven characters are the length of " Shop_3", the space included, so the check
            // covers the end of the entry whatever the item and count before it.
            EXPECT_EQ(Grants()[1].substr(Grants()[1].size() - 7), " Shop_3");
        }
        EXPECT_EQ(BuyEvents(), c.event ? Strings{c.event} : Strings{});
    }
}

// The whole list is compared: the refused coins leave no entry, and the refund carries the same
// source as the payment.
TEST_F(UIRewardDlgLedgerTest, AGrantThatFailsAfterThePaymentGivesTheGemsBack) {
    Show(Offer({QLXItem("1", 777)}, 4))->OnButtonBuyClick();  // the journal refuses 777
    EXPECT_EQ(Grants(), (Strings{"SubtractGem 10 Shop_4", "AddGem 10 Shop_4"}));
}

}  // namespace
}  // namespace velmo
