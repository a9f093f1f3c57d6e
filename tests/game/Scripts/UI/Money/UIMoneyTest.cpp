#include "game/Scripts/UI/Money/UIMoney.h"

#include <gtest/gtest.h>

#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "tests/game/Scripts/UI/Money/MoneyFixture.h"

namespace velmo {
namespace {

using MoneyType = UIMoney::MoneyType;

class UIMoneyTest : public testing::MoneyFixture {};

TEST_F(UIMoneyTest, SetupShowsTheChosenCountersWithTheAmountsInTheMoneyFormat) {
    hub->Properties().AddCoin(1234567 - hub->Properties().Coin(), "Test");
    SetGems(0);
    SetVouchers(1000);
    SetEnergy(49);
    UIMoney* bar = MakeBar();
    ASSERT_NE(bar, nullptr);

    bar->Setup(true, true, true, true);
    EXPECT_EQ(bar->LblCoin()->text(), "1,234,567");
    EXPECT_EQ(bar->LblGem()->text(), "0");
    EXPECT_EQ(bar->LblVoucher()->text(), "1,000");
    EXPECT_EQ(bar->LblEnergy()->text(), "49/50");
    EXPECT_FLOAT_EQ(bar->SldEnergy()->maxValue(), 50);
    EXPECT_FLOAT_EQ(bar->SldEnergy()->value(), 49);
    EXPECT_TRUE(bar->ObjEnergyPacing()->activeSelf()) << "below the cap";

    bar->Setup(false, true, false, false);
    EXPECT_TRUE(Shown(bar->RectTranCoin()));
    EXPECT_FALSE(Shown(bar->RectTranGem()));
    EXPECT_FALSE(Shown(bar->RectTranEnergy()));
    EXPECT_FALSE(Shown(bar->RectTranVoucher()));

    SetEnergy(50);
    bar->Setup(false, false, true, false);
    EXPECT_EQ(bar->LblEnergy()->text(), "50/50");
    EXPECT_FALSE(bar->ObjEnergyPacing()->activeSelf()) << "at the cap";
}

TEST_F(UIMoneyTest, SetPositionMovesOnlyThatCounter) {
    UIMoney* bar = MakeBar();
    const host::Vector2 gem = bar->RectTranGem()->anchoredPosition();
    bar->SetPosition(MoneyType::Coin, 187, -12);
    EXPECT_EQ(bar->RectTranCoin()->anchoredPosition(), (host::Vector2{187, -12}));
    EXPECT_EQ(bar->RectTranGem()->anchoredPosition(), gem);
    bar->SetPosition(static_cast<MoneyType>(9), 1, 1);  // no such counter: nothing
    EXPECT_EQ(bar->RectTranGem()->anchoredPosition(), gem);
}

TEST_F(UIMoneyTest, TheRefillPanelIsHiddenAtCreation) {
    UIMoney* bar = MakeBar();
    EXPECT_EQ(bar->EnergyTimer()->VisibilityState, tarn::ui::VisibilityState::Hidden);
    EXPECT_FALSE(bar->EnergyTimer()->gameObject()->activeSelf());
}

TEST_F(UIMoneyTest, TheControllerAppliesItsSwitchesAndPositionsWhenFirstActive) {
    UIMoney* bar = MakeBar();
    host::GameObject* go = host::GameObject::Create("Controller");
    go->SetActive(false);
    auto* controller = go->AddComponent<UIMoneyController>();
    controller->UiMoney = bar;
    controller->_isShowGem = false;
    controller->_isShowVoucher = false;
    controller->_coinPosition = {180, -10};
    controller->_energyPosition = {-50, -10};
    Frames(1);
    EXPECT_TRUE(Shown(bar->RectTranGem())) << "not yet active";

    go->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Shown(bar->RectTranGem()));
    EXPECT_FALSE(Shown(bar->RectTranVoucher()));
    EXPECT_TRUE(Shown(bar->RectTranCoin()));
    EXPECT_EQ(bar->RectTranCoin()->anchoredPosition(), (host::Vector2{180, -10}));
    EXPECT_EQ(bar->RectTranEnergy()->anchoredPosition(), (host::Vector2{-50, -10}));
}

}  // namespace
}  // namespace velmo
