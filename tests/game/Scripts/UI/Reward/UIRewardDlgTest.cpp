#include "game/Scripts/UI/Reward/UIRewardDlg.h"

#include <gtest/gtest.h>

#include "tests/game/Scripts/UI/Reward/RewardFixture.h"

namespace velmo {
namespace {

using ViewType = UIRewardDlg::ViewType;

TEST(UIRewardDlgParam, StartsAsACongratulationTitledCongratulationsWithNothingElseSet) {
    const UIRewardDlg::Param p;
    EXPECT_EQ(p.Type, ViewType::Congratulation);
    EXPECT_TRUE(p.ListItems.empty());
    EXPECT_EQ(p.Title, "Congratulations");  // no table loaded: the key itself
    EXPECT_EQ(p.Description, "");
    EXPECT_FALSE(p.OnCloseCallback);
    EXPECT_FALSE(p.ItemPrice);
    EXPECT_EQ(p.ItemName, 0);
    EXPECT_EQ(p.IDWonder, 0);
    EXPECT_FALSE(p.IsCompletedWonder);
}

TEST(UIRewardDlgParam, TheCloseCallbackTakesTheOutcomeOrNothing) {
    bool told = false;
    UIRewardDlg::CloseCallback withOutcome = [&](bool granted) { told = granted; };
    withOutcome(true);
    EXPECT_TRUE(told);
    int calls = 0;
    UIRewardDlg::CloseCallback plain = [&] { ++calls; };
    plain(false);
    EXPECT_EQ(calls, 1);
}

class UIRewardDlgTest : public testing::RewardFixture {};

TEST_F(UIRewardDlgTest, AClaimTellsItsCallerWhetherTheItemsWereGranted) {
    const Balances before = Held();
    UIRewardDlg* dlg = Show(MakeParam(ViewType::Claim, {QLXItem("1", 500), QLXItem("2", 2)}));
    ASSERT_NE(dlg, nullptr);
    dlg->OnButtonClaimClick();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(Held(), (Balances{before.coin + 500, before.gem + 2, before.voucher}));
    EXPECT_EQ(Saved(), Held());
    EXPECT_FALSE(Visible());

    Show(MakeParam(ViewType::Claim, {}));
    reward()->OnButtonClaimClick();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Saved(), (Balances{before.coin + 500, before.gem + 2, before.voucher}));
}

}  // namespace
}  // namespace velmo
