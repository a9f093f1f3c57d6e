// The reward popup and its money bar as the renderer receives them on the 540 x 960 portrait screen.
#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Reward/RewardFixture.h"

namespace velmo {
namespace {

using ViewType = UIRewardDlg::ViewType;

// Shows the reward popup through the fixture and checks where its parts land on the screen,
// reading the renderer's draw commands instead of the widgets' own layout values. A test calls
// Show, takes the command list from List(), then looks up each part by its source object; an empty
// result means that nothing was drawn for it. Rectangles are in screen pixels with y growing
// upwards, so "below" means that a top edge lies under another's bottom edge. The limits and the
// centre at 270 hold only for the resolution set in the constructor.
class RewardDrawTest : public testing::RewardFixture {
protected:
    RewardDrawTest() { host::Screen::SetResolution(540, 960); }

    // Two more frames run after those in Show, so call this once the popup is in the state to be
    // checked. The list is returned by reference, not as a copy of the test's own.
    const host::DrawList& List() {
        Frames(2);
        return engine->Service<host::FrameRenderer>().drawList();
    }
    // The screen rectangle the renderer got for the graphic on `go` (or the one given); none when not drawn.
    static std::optional<host::Rect> Drawn(const host::DrawList& list, const host::Object* source) {
        // Commands are matched by the identity of their source, and the first match wins if a
        // source has several.
        for (const host::DrawCommand& cmd : list.commands)
            if (cmd.source.Get() == source) return cmd.ScreenRect();
        return std::nullopt;
    }
    // Looks up the Image component, since the commands are matched against components here and not
    // against the game object. A null object gives none.
    static std::optional<host::Rect> DrawnImage(const host::DrawList& list, host::GameObject* go) {
        return go ? Drawn(list, go->GetComponent<host::Image>()) : std::nullopt;
    }
    // Half a pixel of slack on each side, so an edge at -0.4 or 540.4 still counts as on the
    // screen.
    static bool OnScreen(const host::Rect& r) {
        return r.xMin() >= -0.5f && r.xMax() <= 540.5f && r.yMin() >= -0.5f && r.yMax() <= 960.5f;
    }
};

TEST_F(RewardDrawTest, AClaimDrawsTheTitleOverTheCentredItemsOverItsButtonWithTheBarAtTheTop) {
    UIRewardDlg* dlg =
        Show(MakeParam(ViewType::Claim, {QLXItem("1", 500), QLXItem("2", 20), QLXItem("3", 5)}));
    const UIRewardDlg::Widgets& w = dlg->Bound();
    const host::DrawList& list = List();

    const auto title = DrawnImage(list, w.titleRow.Get());
    const auto button = DrawnImage(list, w.btnClaim->gameObject());
    ASSERT_TRUE(title && button);
    EXPECT_TRUE(OnScreen(*title));
    EXPECT_TRUE(OnScreen(*button));
    EXPECT_NEAR(title->center().x, 270, 1);
    EXPECT_NEAR(button->center().x, 270, 1);

    // Both limits start at the opposite screen edge, so the first icon replaces them and the loop
    // ends with the outer edges of the whole row.
    float left = 540, right = 0;
    int icons = 0;
    for (const host::Ref<UIItem>& item : w.listItem->AllUIItems()) {
        // Entries that are not active in the hierarchy are skipped; the count of three after the
        // loop then proves that each given item has its icon.
        if (!item->gameObject()->activeInHierarchy()) continue;
        const auto icon = Drawn(list, item->Icon()->ImgIcon());
        ASSERT_TRUE(icon);
        ++icons;
        EXPECT_LT(icon->yMax(), title->yMin()) << "below the title";
        EXPECT_GT(icon->yMin(), button->yMax()) << "above the button";
        left = std::min(left, icon->xMin());
        right = std::max(right, icon->xMax());
    }
    EXPECT_EQ(icons, 3);
    // The midpoint of the outermost edges is compared, so uneven gaps between the icons would not
    // show here.
    EXPECT_NEAR((left + right) / 2, 270, 2) << "the row is centred";

    // The whole bar across the top, each counter's amount drawn on it.
    for (host::RectTransform* counter : {w.money->RectTranCoin(), w.money->RectTranGem(),
                                         w.money->RectTranEnergy(), w.money->RectTranVoucher()}) {
        const auto frame = DrawnImage(list, counter->gameObject());
        ASSERT_TRUE(frame);
        EXPECT_TRUE(OnScreen(*frame));
        EXPECT_GT(frame->yMin(), title->yMax()) << "above the panel";
        // With a height of 960, the frame must lie wholly in the top 100 pixels.
        EXPECT_GT(frame->yMin(), 860);
    }
    const auto coin = DrawnImage(list, w.money->RectTranCoin()->gameObject());
    const auto voucher = DrawnImage(list, w.money->RectTranVoucher()->gameObject());
    // The ends of the bar are compared edge to edge: coin on the left, voucher on the right,
    // without overlap.
    EXPECT_LT(coin->xMax(), voucher->xMin());
}

TEST_F(RewardDrawTest, TheBuyViewDrawsThePriceInsideItsButtonAndTheXOnThePanelsCorner) {
    auto param = MakeParam(ViewType::Buy, {QLXItem("1", 1000)});
    param->ItemPrice = QLXItem("2", 10);
    UIRewardDlg* dlg = Show(param);
    const UIRewardDlg::Widgets& w = dlg->Bound();
    const host::DrawList& list = List();
    const auto button = DrawnImage(list, w.btnBuy->gameObject());
    const auto price = Drawn(list, w.itemPrice->Icon()->ImgIcon());
    ASSERT_TRUE(button && price);
    // The sides must fit exactly, while top and bottom may stand out by up to half a pixel.
    EXPECT_GE(price->xMin(), button->xMin());
    EXPECT_LE(price->xMax(), button->xMax());
    EXPECT_GE(price->yMin(), button->yMin() - 0.5f);
    EXPECT_LE(price->yMax(), button->yMax() + 0.5f);

    // The row is only the container; its button carries the image that is drawn.
    host::Button* x = w.rowX->GetComponentInChildren<host::Button>();
    const auto corner = DrawnImage(list, x->gameObject());
    const auto title = DrawnImage(list, w.titleRow.Get());
    ASSERT_TRUE(corner && title);
    EXPECT_TRUE(OnScreen(*corner));
    // The X may cover at most the last 30 pixels of the title's width.
    EXPECT_GT(corner->xMin(), title->xMax() - 30) << "at the right, clear of most of the title";
}

TEST_F(RewardDrawTest, TheMultiplierRowDrawsItsTwoButtonsSideBySideAndTheCoinCounterAlone) {
    auto param = MakeParam(ViewType::ClaimAndAds, {QLXItem("1", 120)});
    UIRewardDlg* dlg = Show(param);
    const UIRewardDlg::Widgets& w = dlg->Bound();
    const host::DrawList& list = List();
    const auto plain = DrawnImage(list, w.btnClaimPlain->gameObject());
    const auto multiplied = DrawnImage(list, w.btnClaimMultiplied->gameObject());
    ASSERT_TRUE(plain && multiplied);
    EXPECT_LT(plain->xMax(), multiplied->xMin());
    EXPECT_TRUE(OnScreen(*plain));
    EXPECT_TRUE(OnScreen(*multiplied));
    EXPECT_TRUE(Drawn(list, w.txtVoucherPrice.Get()));
    EXPECT_TRUE(DrawnImage(list, w.money->RectTranCoin()->gameObject()));
    // No command at all may come from these counters; being moved off the screen would not be
    // enough.
    EXPECT_FALSE(DrawnImage(list, w.money->RectTranGem()->gameObject()));
    EXPECT_FALSE(DrawnImage(list, w.money->RectTranEnergy()->gameObject()));
}

}  // namespace
}  // namespace velmo
