// The result popup before a play: what it offers for a never-played, a completed and a lost room, and
// its play button: load first, then pay, then go, once per show.
#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Room/RoomResultFixture.h"

namespace velmo {
namespace {

// Starts each test with 20 energy, enough for one play of kRoom; the shop test lowers it itself.
class UIRoomResultDlgPlayTest : public testing::RoomResultFixture {
protected:
    UIRoomResultDlgPlayTest() { SetEnergy(20); }

    // A load check that answers only when the test opens it.
    void GateTheLoad(UIRoomResultDlg::Param& param) {
        // The counter goes up when the check is started, not when it answers, so a second tap that
        // started another load would show as 2. The coroutine reaches its captures through this
        // closure, which therefore has to stay in the parameter until the load has answered.
        param.LoadFirst = [this]() -> host::Task<bool> {
            ++loads;
            co_return co_await loadGate.GetTask();
        };
    }
    int loads = 0;
    host::TaskCompletionSource<bool> loadGate;
};

// Follows the order step by step: nothing is paid while the gate is closed, energy is taken one
// frame after it opens, and the play starts only after the flight. Later taps neither pay nor
// start again.
TEST_F(UIRoomResultDlgPlayTest, ANeverPlayedRoomLoadsThenTakesItsEnergyThenStartsOnce) {
    auto param = ReadyToPlay(kRoom);
    GateTheLoad(*param);
    UIRoomResultDlg* popup = Open(param);
    ASSERT_TRUE(popup);
    popup->OnReplayClick();
    popup->OnReplayClick();  // a second tap while the room loads
    EXPECT_EQ(loads, 1);
    Frames(3);
    EXPECT_EQ(hub->Energy().Energy(), 20) << "nothing is paid before the load answered";
    EXPECT_EQ(plays, 0);

    loadGate.SetResult(true);
    Frames(1);
    EXPECT_EQ(hub->Energy().Energy(), 20 - kRoomEnergy);
    EXPECT_EQ(plays, 0) << "the energy flies first";
    Wait(1.0f);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(Shown());
    popup->OnReplayClick();
    Wait(1.0f);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(hub->Energy().Energy(), 20 - kRoomEnergy);
}

// A load that answers false must also release the guard against double taps, or the retry below
// would do nothing.
TEST_F(UIRoomResultDlgPlayTest, AFailedLoadTakesNothingAndThePlayerMayTryAgain) {
    auto param = ReadyToPlay(kRoom);
    GateTheLoad(*param);
    UIRoomResultDlg* popup = Open(param);
    popup->OnReplayClick();
    loadGate.SetResult(false);
    Wait(1.0f);
    EXPECT_EQ(hub->Energy().Energy(), 20);
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Logged("RoomResult: room 100000 could not be opened"));

    // The gate has already answered false, so the retry gets a new check that succeeds at once.
    // The open popup sees the change because it shares this parameter.
    param->LoadFirst = []() -> host::Task<bool> { co_return true; };
    popup->OnReplayClick();
    Wait(1.0f);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(hub->Energy().Energy(), 20 - kRoomEnergy);
}

// The request carries the shortfall, not the full price, and the energy already owned stays
// untouched.
TEST_F(UIRoomResultDlgPlayTest, TooLittleEnergyOpensTheShopForExactlyWhatIsMissing) {
    SetEnergy(3);
    UIRoomResultDlg* popup = Open(ReadyToPlay(kRoom));
    popup->OnReplayClick();
    Frames(2);
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->ItemToBuy().Type, ItemType::Energy);
    EXPECT_EQ(shop()->ItemToBuy().AmountRequire, kRoomEnergy - 3);
    EXPECT_TRUE(shop()->ItemToBuy().isLacked);
    EXPECT_FALSE(shop()->ItemToBuy().isShowPopupPrevious);
    Wait(1.0f);
    EXPECT_EQ(hub->Energy().Energy(), 3);
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(Shown()) << "the popup waits for the player to come back with energy";
}

// Two frames are enough here, since no energy has to fly before the start.
TEST_F(UIRoomResultDlgPlayTest, ACompletedRoomStartsFreeOnceEvenWhenTappedTwice) {
    hub->Room().CompleteRoom(kRoom, 40, true, true);
    auto param = ReadyToPlay(kRoom);
    param->CompletedTime = 40;
    UIRoomResultDlg* popup = Open(param);
    popup->OnReplayClick();
    popup->OnReplayClick();
    Frames(2);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(hub->Energy().Energy(), 20);
    EXPECT_FALSE(Shown());
}

TEST_F(UIRoomResultDlgPlayTest, WithoutAParameterOrARowThePopupOnlyLogs) {
    UIRoomResultDlg* popup = Open(nullptr);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Logged("Parameter null !!!"));
    popup->OnReplayClick();
    // Closes the first popup at once, so that the next Open shows one for room 5, which has no
    // config row.
    popup->Hide(true);
    auto unknown = ReadyToPlay(5);
    Open(unknown);
    EXPECT_TRUE(Logged("Room config null 5"));
    dlg()->OnReplayClick();
    Wait(1.0f);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(hub->Energy().Energy(), 20);
}

}  // namespace
}  // namespace velmo
