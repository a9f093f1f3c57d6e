// A player who quits anywhere between the last fill and the end of the claim's fly-in finds, at the next
// start, the room completed with its time and its first-completion reward, every other reward that was
// paid, and nothing taken that was not paid for: the win (with its reward), the share and the claim are
// each saved when they happen, and the reward is had exactly once.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/Scripts/UI/Room/RoomWinFixture.h"

namespace velmo {
namespace {

enum class QuitAt { Win, ViewShown, ShareFlying, PopupShown, ClaimPressed, ClaimFlying, ClaimLanded };

std::string Name(QuitAt step) {
    switch (step) {
        case QuitAt::Win: return "Win";
        case QuitAt::ViewShown: return "ViewShown";
        case QuitAt::ShareFlying: return "ShareFlying";
        case QuitAt::PopupShown: return "PopupShown";
        case QuitAt::ClaimPressed: return "ClaimPressed";
        case QuitAt::ClaimFlying: return "ClaimFlying";
        case QuitAt::ClaimLanded: return "ClaimLanded";
    }
    return "";
}

class RoomWinQuitTest : public testing::RoomWinFixture, public ::testing::WithParamInterface<QuitAt> {
protected:
    // Plays the first completion of the room in 40 s with a share and a claim for vouchers, up to the step.
    void PlayUntil(QuitAt step) {
        SetVouchers(6);
        coinsBefore = Coins();
        PlayRoom(kRoom, 40);
        game->SetupWinGame();
        if (step == QuitAt::Win) return;
        Wait(1.6f);
        ASSERT_TRUE(CompletionShown());
        if (step == QuitAt::ViewShown) return;
        completed->OnShareClick();
        Frames(3);  // the capture at the end of the frame, then its callback
        if (step == QuitAt::ShareFlying) return;
        Wait(0.3f);
        ASSERT_TRUE(ResultShown());
        if (step == QuitAt::PopupShown) return;
        dlg()->OnGetAdsRewardClick();
        if (step == QuitAt::ClaimPressed) return;
        Wait(0.4f);
        if (step == QuitAt::ClaimFlying) return;
        Wait(0.5f);
    }
    // The process ends: what was handed to the save store is written, nothing else runs.
    void Quit() {
        store().WaitUntilIdle();
        RestartGame();
        Load(hub->Properties());
        Load(hub->Room());
    }

    int coinsBefore = 0;
};

TEST_P(RoomWinQuitTest, TheNextStartFindsTheCompletionItsTimeAndEveryPaidReward) {
    const QuitAt step = GetParam();
    PlayUntil(step);
    Quit();
    EXPECT_TRUE(hub->Room().IsCompletedRoom(kRoom));
    EXPECT_EQ(hub->Room().GetCompletedTime(kRoom), 40);

    const bool shared = step >= QuitAt::ShareFlying;
    const bool claimed = step >= QuitAt::ClaimPressed;
    EXPECT_EQ(hub->Room().GetShareCoinReward(kRoom), shared ? 0 : 100) << "the share is counted once made";
    EXPECT_EQ(hub->Properties().Voucher(), claimed ? 0 : 6);
    EXPECT_EQ(hub->Room().IsNeverGetCompletedBonus(kRoom), !claimed);
    // 500 - 2.5 x 40 paid with the win, 100 for the first share, and the claim for vouchers the rest of three
    // times the reward: whatever was taken or counted was paid, and the popup left open loses nothing.
    EXPECT_EQ(hub->Properties().Coin(), coinsBefore + 400 + (shared ? 100 : 0) + (claimed ? 800 : 0));
}

INSTANTIATE_TEST_SUITE_P(EachStep, RoomWinQuitTest,
                         ::testing::Values(QuitAt::Win, QuitAt::ViewShown, QuitAt::ShareFlying, QuitAt::PopupShown,
                                           QuitAt::ClaimPressed, QuitAt::ClaimFlying, QuitAt::ClaimLanded),
                         [](const ::testing::TestParamInfo<QuitAt>& info) { return Name(info.param); });

}  // namespace
}  // namespace velmo
