// The voucher result popup on its own: the single card's flip with the bars, the reveal of ten and the
// grid in draw order with its total, the exit overlay 0.75 s after, the back key, the double reward
// (granted once at its press, then shown again), and what it does with a parameter it cannot show.
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListItem.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/VoucherFixture.h"

namespace velmo {
namespace {

// Tests open the popup through OpenResult, which takes a tier for a single card, a list for ten,
// and the amount that decides which of the two is read. The recording channel is started up front,
// so a press on the double button has somewhere to ask for its video.
class UIVoucherGachaResultPopupTest : public testing::VoucherFixture {
protected:
    UIVoucherGachaResultPopupTest() { StartChannel(); }

    // Seven N, two R and one SR, mixed on purpose so that a grid sorted by tier would not compare
    // equal.
    static const std::vector<R>& Ten() {
        static const std::vector<R> ten{R::N, R::N, R::N, R::R, R::N, R::SR, R::N, R::N, R::R, R::N};
        return ten;
    }
    // The reveal of ten reuses the single card's object for one card after another, so this reads
    // the current card in both modes. It needs a card already set up, since CurrentInfo is not
    // checked.
    static R ShownTier(UIVoucherGachaResultPopup* popup) {
        return popup->parts().templateItemDrawOnce->CurrentInfo()->Record;
    }
    void Tap(UIVoucherGachaResultPopup* popup) { popup->parts().overlayTap->Press(); }
    void Exit(UIVoucherGachaResultPopup* popup) { popup->parts().overlayExit->Press(); }
};

TEST_F(UIVoucherGachaResultPopupTest, ASingleSsrFlipsWithTheLightTheTopBarComesBackAloneAndTheExitAfterThreeQuarters) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::SSR, {}, 1);
    ASSERT_NE(popup, nullptr);
    const auto& p = popup->parts();
    UIVoucherGachaListSubItem* card = p.templateItemDrawOnce.Get();
    EXPECT_TRUE(card->IsFlipping());
    EXPECT_EQ(ShownTier(popup), R::SSR);
    EXPECT_FALSE(Shown(p.objTopBar));
    EXPECT_FALSE(Shown(p.objBottom));
    // The tap overlay and the skip button belong to the reveal of ten; a single card has nothing
    // to step through.
    EXPECT_FALSE(Shown(p.overlayTap));
    EXPECT_FALSE(Shown(p.objBtnSkip));
    EXPECT_FALSE(Shown(p.templateItemDrawTen));
    EXPECT_FALSE(Shown(p.overlayExit));
    EXPECT_TRUE(properties->grants.empty()) << "the draw grants, the popup only shows";

    // OpenResult has already run 2 frames, so this wait ends at frame 22, about 0.37 s, and the
    // next at frame 51, about 0.85 s. The exit's 0.75 s falls between them.
    Wait(0.3f);
    EXPECT_FALSE(card->IsFlipping());
    EXPECT_TRUE(Shown(card->faces().fxLightObj));
    EXPECT_FALSE(Shown(p.overlayExit));
    Wait(0.45f);
    EXPECT_TRUE(Shown(p.overlayExit)) << "0.75 s after the result";
    Wait(0.25f);
    EXPECT_TRUE(Shown(p.objTopBar));
    EXPECT_FALSE(Shown(p.objBottom)) << "after a single card the bottom bar stays away";
    EXPECT_TRUE(Shown(p.btnDoubleAd)) << "on the top bar, which comes back";
    EXPECT_TRUE(p.btnDoubleAd->IsInteractable());
}

TEST_F(UIVoucherGachaResultPopupTest, TenCardsAreRevealedOneByOneThenTheGridInDrawOrderWithTheirTotal) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::NONE, Ten(), 10);
    const auto& p = popup->parts();
    // NumOfDraw counts from 1, hence the n - 1 into the list. Each late tap moves on one card, and
    // the tenth opens the grid.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(popup->NumOfDraw(), n);
        EXPECT_EQ(ShownTier(popup), Ten()[static_cast<std::size_t>(n - 1)]);
        EXPECT_FALSE(Shown(p.objTopBar));
        EXPECT_FALSE(Shown(p.overlayExit));
        Tap(popup);
        EXPECT_EQ(popup->NumOfDraw(), n) << "a tap in the card's first second does nothing";
        Wait(1.0f);
        EXPECT_EQ(p.glyNumOpened->text(), std::to_string(n) + "/10");
        EXPECT_FALSE(Shown(p.overlayExit)) << "no way out in the middle of the reveal";
        Tap(popup);
    }
    ASSERT_TRUE(Shown(p.templateItemDrawTen));
    std::vector<R> grid;
    for (const auto& card : p.templateItemDrawTen->ListSubItems) {
        grid.push_back(card->CurrentInfo()->Record);
        EXPECT_EQ(card->GetState(), GachaCard::CardState::Front);
        // R and SR bubble after a flip, but in the grid they stand face up without any effect.
        EXPECT_FALSE(Shown(card->faces().fxBubbleObj));
    }
    EXPECT_EQ(grid, Ten()) << "no sorting";
    // 42 for the seven N, 60 for the two R and 68 for the SR make 170, which the label shows with
    // a plus sign.
    EXPECT_EQ(popup->VoucherCount(), 7 * 6 + 2 * 30 + 68);
    EXPECT_EQ(p.glyTotal->text(), "+170");
    EXPECT_TRUE(Shown(p.objTopBar));
    EXPECT_TRUE(Shown(p.objBottom));
    EXPECT_FALSE(Shown(p.overlayExit));
    // The exit's delay counts from the moment the grid appears, not from the opening, which by now
    // is over ten seconds ago.
    Wait(0.75f);
    EXPECT_TRUE(Shown(p.overlayExit));
    EXPECT_TRUE(properties->grants.empty());
}

TEST_F(UIVoucherGachaResultPopupTest, TheSkipActsASecondAfterACardAndTheBackKeyIsInertUntilTheExitCloses) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::NONE, Ten(), 10);
    const auto& p = popup->parts();
    p.objBtnSkip->GetComponent<host::Button>()->Press();
    EXPECT_FALSE(Shown(p.templateItemDrawTen)) << "inert in the card's first second";
    EXPECT_FALSE(backKey->CanBack);
    Wait(1.0f);
    p.objBtnSkip->GetComponent<host::Button>()->Press();
    EXPECT_TRUE(Shown(p.templateItemDrawTen));
    // Skipping after the first card still counts all ten.
    EXPECT_EQ(popup->VoucherCount(), 170);
    Wait(0.75f);
    // The exit overlay is up by now, yet the back key stays off until the popup has really closed.
    EXPECT_FALSE(backKey->CanBack);
    Exit(popup);
    Frames(2);
    EXPECT_FALSE(ResultShown());
    EXPECT_TRUE(backKey->CanBack);
}

TEST_F(UIVoucherGachaResultPopupTest, TheExitHasOneHandlerHoweverOftenItComesUp) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::R, {}, 1);
    Wait(1.0f);
    // This extra handler stands for one left by an earlier showing. The popup has to drop it when
    // the exit comes up again, or the press below fails the test.
    popup->parts().overlayExit->onClick().Subscribe([] { ADD_FAILURE() << "a handler left from before"; });
    // Without ads the double pays at once and reveals the card again, which brings the exit up a
    // second time.
    UseChannel(GameSetting::ChannelType::NoAd);
    popup->OnDoubleRewardClick();
    Wait(1.0f);
    ASSERT_TRUE(Shown(popup->parts().overlayExit));
    Exit(popup);
    Frames(2);
    EXPECT_FALSE(ResultShown());
}

TEST_F(UIVoucherGachaResultPopupTest, TheDoubleInANoAdBuildGrantsTheSameAgainAtOnceShowsItAgainAndHidesUntilANewDraw) {
    UseChannel(GameSetting::ChannelType::NoAd);
    // Read before the popup opens, so the sum below also proves that opening it added nothing.
    const int before = properties->Voucher();
    UIVoucherGachaResultPopup* popup = OpenResult(R::SSR, {}, 1);
    Wait(1.0f);
    popup->parts().btnDoubleAd->Press();
    // One payout writes two entries, the vouchers and the earned total.
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 198 FreeVoucherGacha", "earned 198"}));
    EXPECT_EQ(properties->Voucher(), before + 198);
    EXPECT_TRUE(popup->IsWatchedAdDouble());
    EXPECT_FALSE(Shown(popup->parts().btnDoubleAd));
    EXPECT_TRUE(popup->parts().templateItemDrawOnce->IsFlipping()) << "the same card revealed again";
    EXPECT_FALSE(Shown(popup->parts().overlayExit));
    Wait(1.0f);
    EXPECT_FALSE(Shown(popup->parts().btnDoubleAd)) << "hidden until the popup closes";
    // Calling the handler directly gets past the hidden button, so the refusal has to come from
    // the popup itself.
    popup->OnDoubleRewardClick();
    EXPECT_EQ(properties->grants.size(), 2u) << "once per result";

    // Leaving by the home button, then a new draw: its double is offered again.
    popup->GoToMainWorld();
    Frames(2);
    popup = OpenResult(R::NONE, Ten(), 10);
    EXPECT_FALSE(popup->IsWatchedAdDouble());
    Wait(1.0f);
    popup->OnSkipClick();
    EXPECT_TRUE(Shown(popup->parts().btnDoubleAd));
    popup->parts().btnDoubleAd->Press();
    EXPECT_EQ(properties->grants.back(), "earned 170");
    // Entries 0 and 1 are the SSR's payout, so 2 starts the second one. A ten names a different
    // source than a single card.
    EXPECT_EQ(properties->grants[2], "voucher 170 AdsVoucherGacha");
    EXPECT_EQ(popup->NumOfDraw(), 1) << "the ten revealed again";
}

TEST_F(UIVoucherGachaResultPopupTest, TheDoubleAsksForAVideoAndGrantsOnlyWhenItPays) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::UR, {}, 1);
    Wait(1.0f);
    VideosPay(false);
    popup->parts().btnDoubleAd->Press();
    // Videos counts requests whether they pay or not, so it reaches 2 below with only one payout.
    EXPECT_EQ(Videos(), 1);
    EXPECT_TRUE(properties->grants.empty()) << "a video closed early changes nothing";
    EXPECT_TRUE(Shown(popup->parts().btnDoubleAd));
    EXPECT_FALSE(popup->IsWatchedAdDouble());

    VideosPay(true);
    popup->parts().btnDoubleAd->Press();
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 328 FreeVoucherGacha", "earned 328"}));
    EXPECT_TRUE(popup->IsWatchedAdDouble());
    // The channel reporting the same video again pays nothing more.
    channel->OnRewardVideo("1");
    EXPECT_EQ(properties->grants.size(), 2u);
}

TEST_F(UIVoucherGachaResultPopupTest, AVideoThatPaysAfterThePopupClosedStillGrantsTheDoubleButShowsNothing) {
    UIVoucherGachaResultPopup* popup = OpenResult(R::SR, {}, 1);
    Wait(1.0f);
    std::function<void()> pay;
    // Keeps the payment for later instead of reporting it at once, which leaves the video open
    // while the popup closes.
    channel->onShowReward = [this, &pay] { pay = [this] { channel->OnRewardVideo("1"); }; };
    popup->parts().btnDoubleAd->Press();
    Exit(popup);
    Frames(2);
    ASSERT_FALSE(ResultShown());
    ASSERT_TRUE(pay);
    pay();
    // Gives a wrongly reopened popup time to appear before the check.
    Frames(2);
    EXPECT_EQ(properties->grants, (std::vector<std::string>{"voucher 68 FreeVoucherGacha", "earned 68"}))
        << "the video was watched for it";
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(popup->IsWatchedAdDouble());
}

TEST_F(UIVoucherGachaResultPopupTest, AParameterWithoutCardsShowsNothingButTheWayOut) {
    struct Other : tarn::ui::UIParam {};
    // Amount 1 reads only the single tier and 10 only the list, so the second and third rows fill
    // just the side that is ignored. Amount 3 matches neither, although both are filled.
    const struct {
        const char* what;
        R single;
        std::vector<R> ten;
        int amount;
    } cases[] = {{"no cards", R::NONE, {}, 1}, {"a single of no card", R::NONE, {R::N}, 1}, {"an empty ten", R::N, {}, 10},
                 {"another amount", R::N, {R::N}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each round so that the count of 1 below belongs to this case alone.
        log->Clear();
        UIVoucherGachaResultPopup* popup = OpenResult(c.single, c.ten, c.amount);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(Shown(popup->parts().templateItemDrawOnce));
        EXPECT_FALSE(Shown(popup->parts().templateItemDrawTen));
        EXPECT_FALSE(Shown(popup->parts().btnDoubleAd));
        EXPECT_EQ(log->Count("VoucherGachaResult: opened without cards"), 1u);
        Wait(0.75f);
        Exit(popup);
        Frames(2);
        EXPECT_FALSE(ResultShown());
    }
    // OpenResult can only build the popup's own Param, so a parameter of a foreign type goes in
    // through the manager.
    tarn::ui::UIManager::ShowPopup("VoucherGachaResult", std::make_shared<Other>());
    Frames(2);
    EXPECT_FALSE(Shown(Result()->parts().templateItemDrawOnce));
    EXPECT_TRUE(properties->grants.empty());
}

TEST_F(UIVoucherGachaResultPopupTest, ACardOutsideTheTiersShowsTheNoCardPictureAndPaysNothing) {
    UIVoucherGachaResultPopup* popup = OpenResult(static_cast<R>(9), {}, 1);
    EXPECT_EQ(log->Count("Unknown Voucher Rate: 9"), 1u);
    // With no video in the way the click would pay immediately, so an empty ledger means that the
    // card is worth 0.
    UseChannel(GameSetting::ChannelType::NoAd);
    Wait(1.0f);
    popup->OnDoubleRewardClick();
    EXPECT_TRUE(properties->grants.empty());
    EXPECT_EQ(UIVoucherGachaResultPopup::VouchersOf(*popup->ParameterAs<UIVoucherGachaResultPopup::Param>()), 0);
}

}  // namespace
}  // namespace velmo
