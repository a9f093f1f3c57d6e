// What the completion view and the result popup put on the 540 x 960 screen after a first completion:
// every part drawn, inside the margins, in reading order from the top, none over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJump.h"
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Graphic.h"
#include "host/render/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Room/RoomWinFixture.h"

namespace velmo {
namespace {

// Plays and wins a room through the fixture, then checks where the completion view and the result
// popup are drawn. Named() finds a part by its object's name, Of() builds the current frame and
// returns that part's rectangle, text and place in the draw order, and Inside() and Overlap()
// compare rectangles. Positions are screen pixels with y growing upwards, and a higher index means
// drawn later, so on top. A missing part is reported as a failure without stopping the test, which
// goes on with an empty result.
class RoomResultDrawTest : public testing::RoomWinFixture {
protected:
    RoomResultDrawTest() { host::Screen::SetResolution(540, 960); }

    struct Drawn {
        bool found = false;
        int index = -1;
        host::Rect rect;
        std::string text;
    };
    // The first command drawn for the object, in screen pixels, y up.
    Drawn Of(const host::Object* source) {
        // Builds the list anew at each call, so the result shows the scene as it is now. Compare
        // indexes from two calls only while nothing in the scene has changed in between.
        const host::DrawList& list = engine->Service<host::FrameRenderer>().Build();
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const host::DrawCommand& c = list.commands[i];
            if (c.source.Get() != source) continue;
            const auto* text = dynamic_cast<const host::Text*>(source);
            return {true, static_cast<int>(i), c.ScreenRect(), text ? text->text() : std::string()};
        }
        // A null source, such as Named() returns for a missing name, ends up here too and is
        // reported as "none".
        ADD_FAILURE() << (source ? source->name() : "none") << " was not drawn";
        return {};
    }
    // The image or text of the named object below root.
    const host::Object* Named(host::GameObject* root, const std::string& name) {
        // The first object with the name wins, so pass a root under which the name is unique.
        for (host::RectTransform* rect : root->GetComponentsInChildren<host::RectTransform>(true))
            if (rect->gameObject()->name() == name) {
                if (auto* text = rect->gameObject()->GetComponent<host::Text>()) return text;
                return rect->gameObject()->GetComponent<host::Graphic>();
            }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // `inner` may stand out by half a pixel on each side, which absorbs rounding in the layout.
    static bool Inside(const host::Rect& inner, const host::Rect& outer) {
        return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
    // Rectangles must share more than half a pixel in both directions, so neighbours whose edges
    // just touch do not count as overlapping.
    static bool Overlap(const host::Rect& a, const host::Rect& b) {
        return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
               b.yMin() < a.yMax() - 0.5f;
    }
    // A margin of 24 pixels all round: 24 + 492 = 516 = 540 - 24, and 24 + 912 = 936 = 960 - 24.
    static constexpr host::Rect kScreenInsideMargins{24, 24, 492, 912};
};

TEST_F(RoomResultDrawTest, TheCompletionViewCardHoldsTitleNameTimeAndBestLineOverTheShareAndContinueButtons) {
    // The 40 seconds played here are the "00:40" expected below.
    PlayRoom(kRoom, 40);
    Win();
    host::GameObject* view = completed->gameObject();
    const Drawn title = Of(Named(view, "TitleBar"));
    const Drawn name = Of(Named(view, "MapName"));
    const Drawn timer = Of(Named(view, "TimeBox"));
    const Drawn time = Of(Named(view, "FinishTime"));
    const Drawn best = Of(completed->HighScore());
    const Drawn share = Of(Named(view, "BtnShare"));
    const Drawn next = Of(Named(view, "BtnContinue"));
    const Drawn reward = Of(completed->ShareRewardItem()->Icon()->gameObject()->GetComponent<host::Graphic>());
    const Drawn coins = Of(Named(view, "Coin"));
    EXPECT_EQ(name.text, "100000");
    EXPECT_EQ(time.text, "00:40");
    EXPECT_EQ(best.text, "txtNewBestTime");
    // One card: the name, the time and the best line all on it, so none is written over the room.
    for (const Drawn* d : {&name, &timer, &best}) EXPECT_TRUE(Inside(d->rect, title.rect)) << d->index;
    // The time is checked against its own box, which was just found to lie on the card.
    EXPECT_TRUE(Inside(time.rect, timer.rect));
    for (const Drawn* d : {&title, &timer, &best, &share, &next, &reward, &coins}) {
        EXPECT_TRUE(Inside(d->rect, kScreenInsideMargins)) << d->index;
    }
    EXPECT_GT(name.rect.yMin(), timer.rect.yMax()) << "the name stands above the time";
    EXPECT_GT(best.rect.xMin(), timer.rect.xMax()) << "the best line beside the time";
    EXPECT_GT(coins.rect.yMin(), title.rect.yMax()) << "the coin counter tops the screen";
    // The top edges of the buttons stay within the lowest 300 of the 960 pixels.
    EXPECT_LT(share.rect.yMax(), 300) << "the buttons sit in the bottom band";
    EXPECT_FALSE(Overlap(share.rect, next.rect));
    EXPECT_GT(reward.rect.yMin(), share.rect.yMax()) << "the reward shows over the Share button";
    // The reward must be centred over the Share button to within a pixel, not merely stand above
    // it.
    EXPECT_LT(std::abs(reward.rect.center().x - share.rect.center().x), 1.0f);
}

TEST_F(RoomResultDrawTest, TheResultPopupHoldsItsRoomTimeRewardsAndClaimsInThePanelUnderTheCoinCounter) {
    PlayRoom(kRoom, 40);
    Win();
    Continue();
    ASSERT_TRUE(ResultShown());
    Wait(2.0f);  // the normal claim's delay
    host::GameObject* popup = dlg()->gameObject();
    const Drawn overlay = Of(Named(popup, "Overlay"));
    const Drawn panel = Of(Named(popup, "Container"));
    // The overlay has to cover the whole screen, while the panel is a centred 480 pixels wide and
    // drawn after it.
    EXPECT_FLOAT_EQ(overlay.rect.width, 540);
    EXPECT_FLOAT_EQ(overlay.rect.height, 960);
    EXPECT_FLOAT_EQ(panel.rect.width, 480);
    EXPECT_NEAR(panel.rect.center().x, 270, 0.5f);
    EXPECT_GT(panel.index, overlay.index);
    EXPECT_TRUE(Inside(panel.rect, kScreenInsideMargins));

    const Drawn title = Of(Named(popup, "TitleBackground"));
    const Drawn name = Of(Named(popup, "RoomName"));
    const Drawn time = Of(Named(popup, "BestTime"));
    const Drawn card = Of(Named(popup, "RoomCard"));
    const Drawn hint = Of(Named(popup, "Hint"));
    const Drawn normal = Of(dlg()->GetButtonReward()->GetComponent<host::Graphic>());
    const Drawn voucher = Of(dlg()->GetButtonVoucherReward()->GetComponent<host::Graphic>());
    const Drawn coins = Of(Named(popup, "Coin"));
    EXPECT_EQ(name.text, "100000");
    EXPECT_EQ(time.text, "00:40");
    EXPECT_EQ(hint.text, "txtGetRewardHint");
    // Listed from top to bottom, because the loop below compares each part with the one before it.
    // The voucher claim is left out, as it stands beside the normal claim and not under it.
    const std::vector<const Drawn*> stack = {&title, &time, &card, &hint, &normal};
    for (const Drawn* d : stack) {
        EXPECT_TRUE(Inside(d->rect, panel.rect)) << d->index;
        EXPECT_GT(d->index, panel.index);
    }
    // Each part's bottom edge must be no lower than the next part's top edge, give or take half a
    // pixel.
    for (std::size_t i = 1; i < stack.size(); ++i)
        EXPECT_GE(stack[i - 1]->rect.yMin() + 0.5f, stack[i]->rect.yMax()) << "from the top, part " << i;
    EXPECT_TRUE(Inside(voucher.rect, panel.rect));
    EXPECT_FALSE(Overlap(normal.rect, voucher.rect));
    // Equal bottom edges together with no overlap mean that the two buttons share a row.
    EXPECT_NEAR(normal.rect.yMin(), voucher.rect.yMin(), 0.5f) << "the two claims side by side";
    EXPECT_GT(coins.rect.yMin(), panel.rect.yMax()) << "the coin counter above the panel";
    EXPECT_TRUE(Inside(coins.rect, kScreenInsideMargins));
}

// The claim's coins: drawn over the popup's dimmed backdrop from the button pressed to the coin counter,
// which counts up only once they have landed (0.6 s); the coins themselves are the player's at the press.
TEST_F(RoomResultDrawTest, TheClaimedCoinsFlyOverTheBackdropFromTheButtonAndTheCounterCountsWhenTheyLand) {
    // The first completion's coins are paid at the win; the voucher claim pays the rest at its press.
    hub->Properties().AddVoucher(QLXDefine::DefaultVoucherToWatchAds, "test");
    // The vouchers were added before playing, so the claim below can be paid.
    PlayRoom(kRoom, 40);
    Win();
    Continue();
    ASSERT_TRUE(ResultShown());
    Wait(2.0f);
    host::GameObject* popup = dlg()->gameObject();
    UIMoney* money = popup->GetComponentInChildren<UIMoney>();
    ASSERT_NE(money, nullptr);
    // The label and the balance are remembered separately, because the press changes the balance
    // at once and the label later.
    const std::string before = money->LblCoin()->text();
    const int coins = Coins();
    host::Button* pressed = dlg()->GetButtonVoucherReward();
    // Falls back to the other claim button when the voucher one is missing or not active, so the
    // start of the flight is measured from a button that is shown.
    if (!pressed || !pressed->gameObject()->activeInHierarchy()) pressed = dlg()->GetButtonAdsReward();
    ASSERT_NE(pressed, nullptr);
    // Button and counter are measured before the press, while the popup is still at rest.
    const Drawn button = Of(pressed->GetComponent<host::Graphic>());
    const Drawn counter = Of(money->RectTranCoin()->GetComponentInChildren<host::Graphic>());

    dlg()->OnGetAdsRewardClick();
    EXPECT_GT(Coins(), coins) << "granted at the press";
    // If several coins fly, the last one found is followed; the same graphic is measured again
    // later in the flight.
    const host::Graphic* flying = nullptr;
    for (UIDoJumpGroup* group : host::GameObject::FindObjectsOfType<UIDoJumpGroup>())
        for (const auto& jump : group->Jumps())
            if (jump && jump->gameObject()->activeInHierarchy()) flying = jump->Item()->GetComponentInChildren<host::Graphic>();
    ASSERT_NE(flying, nullptr) << "a coin is flying";
    const Drawn start = Of(flying);
    const Drawn backdrop = Of(Named(popup, "Overlay"));
    const Drawn panel = Of(Named(popup, "Container"));
    // Drawn after both the backdrop and the panel, so neither can hide the coin.
    EXPECT_GT(start.index, backdrop.index);
    EXPECT_GT(start.index, panel.index);
    EXPECT_TRUE(button.rect.Contains(start.rect.center())) << "it sets off from the button";

    // Half a second in, 0.1 s before the landing, the label must still show the old amount.
    Wait(0.5f);
    EXPECT_EQ(money->LblCoin()->text(), before) << "no count before the coins land";
    const Drawn late = Of(flying);
    // The distance left to the counter must be under a quarter of the distance at the start.
    EXPECT_LT((late.rect.center() - counter.rect.center()).magnitude(),
              (start.rect.center() - counter.rect.center()).magnitude() / 4)
        << "eased out: most of the way is behind it";
    // Now 0.7 s after the press, so the coins have landed. The label may still be counting, which
    // is why it is only compared with the old text and not with the final sum.
    Wait(0.2f);
    EXPECT_NE(money->LblCoin()->text(), before) << "the count has begun";
}

}  // namespace
}  // namespace velmo
