/*
 * Checks the question asked before a player is sent to the shop for more gems or coins. Asking
 * opens a message box and nothing else. OK then opens the shop with a request that states how much
 * is lacking, while Cancel opens nothing. The amount is worked out when the button is pressed, so
 * the tests can change the balance between question and answer. All cases run in one fixture and
 * share its dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Scripts/Utils/QLXUtil.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace velmo::testing {
namespace {

using tarn::ui::UIMessageBox;
using tarn::ui::VisibilityState;

class QLXUtilBuyMoreTest : public ShopFixture {
protected:
    QLXUtilBuyMoreTest() { LoadShop({{1, "Coin", 1000}, {5, "Gem", 40}}); }

    // Gems are set directly, but coins can just be added or subtracted, so the difference is
    // applied. From 100 to 300 it adds 200, after which the second comparison finds the balance
    // equal and does nothing.
    void SetBalance(ItemType type, int value) {
        PlayerProperty& p = hub->Properties();
        if (type == ItemType::Gem) {
            SetGems(value);
        } else {
            if (value > p.Coin()) p.AddCoin(value - p.Coin(), "Test");
            if (value < p.Coin()) p.SubtractCoin(p.Coin() - value, "Test");
        }
    }
    static void Ask(ItemType type, int amount) {
        if (type == ItemType::Gem)
            QLXUtil::BuyMoreGem(amount);
        else
            QLXUtil::BuyMoreCoin(amount);
    }
    // A box that is still opening or closing counts as none, so callers let frames pass first.
    UIMessageBox* ShownBox() {
        auto* box = dynamic_cast<UIMessageBox*>(popupManager()->GetPopup("MessageBox"));
        return box && box->VisibilityState() == VisibilityState::Shown ? box : nullptr;
    }
    // A shop that is not fully shown gives null, so a request left from an earlier case is not
    // mistaken for a new one.
    std::shared_ptr<UIShopDlg::ItemTypeToBuy> ShownRequest() {
        UIShopDlg* dlg = shop();
        if (!dlg || dlg->VisibilityState() != VisibilityState::Shown) return nullptr;
        return dlg->ParameterAs<UIShopDlg::ItemTypeToBuy>();
    }
};

// The lack is the amount less the balance at the press, never below 0. For gems 25 - 10 = 15, or
// 25 - 20 = 5 when ten arrive in between. With 300 coins against 250 the shop still opens, with 0
// lacking.
TEST_F(QLXUtilBuyMoreTest, OkOpensTheShopLackingWhatTheBalanceThenMissesAndCancelOpensNothing) {
    const struct {
        ItemType type;
        const char* question;
        int balanceAsked, balanceAnswered, amount;
        bool ok;
        int missing;  // what the shop says is lacking; -1: no shop
    } cases[] = {
        {ItemType::Gem, "Do you wan to buy more gem ?", 10, 10, 25, true, 15},
        {ItemType::Coin, "Do you wan to buy more coin ?", 100, 100, 250, true, 150},
        {ItemType::Gem, "Do you wan to buy more gem ?", 10, 20, 25, true, 5},  // the balance at the press
        {ItemType::Coin, "Do you wan to buy more coin ?", 300, 300, 250, true, 0},  // already covered
        {ItemType::Gem, "Do you wan to buy more gem ?", 10, 10, 25, false, -1},
        {ItemType::Coin, "Do you wan to buy more coin ?", 100, 100, 250, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + (c.ok ? " OK " : " Cancel ") + std::to_string(c.balanceAnswered));
        // The case before may have left the shop open, which would break the check that nothing
        // opens before the answer.
        if (shop()) shop()->Hide(true);
        SetBalance(c.type, c.balanceAsked);
        Ask(c.type, c.amount);
        Frames(30);
        UIMessageBox* box = ShownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->MessageBoxParameter()->MessageBody, c.question);
        EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, UIMessageBox::MessageBoxType::OK_Cancel);
        EXPECT_EQ(ShownRequest(), nullptr) << "nothing opens before the answer";

        // Set after the question is on screen and before the press. A lack worked out at the
        // question would give 15 instead of 5 in the third case.
        SetBalance(c.type, c.balanceAnswered);
        if (c.ok)
            box->OnOKClick();
        else
            box->OnCancelClick();
        Frames(30);
        EXPECT_EQ(ShownBox(), nullptr);
        const std::shared_ptr<UIShopDlg::ItemTypeToBuy> request = ShownRequest();
        // Cancel cases end here, since there is no request whose fields could be read.
        if (c.missing < 0) {
            EXPECT_EQ(request, nullptr);
            continue;
        }
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->Type, c.type);
        EXPECT_EQ(request->AmountRequire, c.missing);
        EXPECT_TRUE(request->isLacked);
        EXPECT_FALSE(request->isShowPopupPrevious);
    }
}

}  // namespace
}  // namespace velmo::testing
