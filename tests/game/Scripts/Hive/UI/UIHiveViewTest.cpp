// The home view on the manual clock: the world shown and built on opening, the wood counter, the four
// offer shortcuts with their windows and countdowns, the hive offer's one-time steps on a hive pack
// purchase, the badges following the currencies, and what hiding stops.
#include "game/Scripts/Hive/UI/UIHiveView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using S = UIHiveView::Shortcut;
// In seconds, the unit in which offer starts are stored; the clock takes milliseconds, hence the
// factor of 1000 where it is set.
constexpr std::int64_t kNow = 1'800'000'000;

// Freezes the UTC clock at a known second, so that countdown texts can be compared exactly. Tests
// store offer starts relative to that clock, show the view, and move time on with Seconds().
// Running plain frames does not change a countdown.
class UIHiveViewTest : public testing::HiveWorldFixture {
protected:
    UIHiveViewTest() {
        clock->SetUtcNowMs(kNow * 1000);
        clock->SetAdvanceOnStep(false);  // the UTC clock moves only in Seconds()
    }

    void ShowView() {
        views->ShowView("Hive");
        Frames(2);
    }
    void HideView() {
        // Hides the Hive view by showing another one, then runs enough frames for the switch to
        // finish.
        views->ShowView("Room");
        Frames(30);
    }
    void StartOffer(const char* key, std::int64_t secondsAgo) const {
        // Offers are stored as their start in Unix seconds, written as text. 86000 seconds ago at
        // the starting clock gives 1799914000.
        host::PlayerPrefs::SetString(key, std::to_string(clock->UtcNowMs() / 1000 - secondsAgo));
    }
    bool ShortcutShown(S s) const { return hiveView->ShortcutObject(s)->activeSelf(); }
    std::string Timer(S s) const { return hiveView->ShortcutTimer(s)->text(); }
    // Steps game time in frames of a tenth of a second, the clock following.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, since the cast cuts off and a product just
        // under 6 would otherwise run only 5 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            // The clock moves before the frame, so a countdown ticking in that frame already sees
            // the new time.
            clock->SetUtcNowMs(clock->UtcNowMs() + 100);
            Frame(0.1);
        }
    }
};

TEST_F(UIHiveViewTest, ShowingShowsAndBuildsTheWorldAndWritesTheWoodPlainly) {
    StartHub();
    SetWood(1200);
    ShowView();
    EXPECT_TRUE(world->IsInit());
    EXPECT_TRUE(world->Visible());
    // The amount is written without a separator on opening; the grouped form appears after the
    // counter has run.
    EXPECT_EQ(hiveView->GlyAmountWood()->text(), "1200");
    // Building the room takes an unknown number of steps, so this waits until it appears and gives
    // up after 30 tries, leaving the failure to the check below.
    for (int i = 0; i < 30 && area->ListRooms().empty(); ++i) Settle();
    EXPECT_EQ(area->ListRooms().size(), 1u);
}

TEST_F(UIHiveViewTest, WoodCountsUpOverASecondToTheGroupedAmount) {
    StartHub();
    SetWood(1200);
    ShowView();
    SetWood(2500);
    Seconds(0.5);
    const std::string halfway = hiveView->GlyAmountWood()->text();
    // Half a second in, the counter must show neither the old amount nor the new one. The exact
    // value between them is left open.
    EXPECT_NE(halfway, "2,500");
    EXPECT_NE(halfway, "1200");
    // Together with the first half second this makes 1.1 seconds, just past the one-second count.
    Seconds(0.6);
    EXPECT_EQ(hiveView->GlyAmountWood()->text(), "2,500");
}

TEST_F(UIHiveViewTest, AHiveOfferShowsWhileItsDayLastsCountingDown) {
    StartHub();
    StartOffer(QLXDefine::KeyHiveOffer, 86000);
    ShowView();
    ASSERT_TRUE(ShortcutShown(S::Hive));
    // An offer lasts 86400 seconds. Started 86000 ago it has 400 left, which is 6 minutes 40.
    EXPECT_EQ(Timer(S::Hive), "06:40");
    Seconds(1);
    EXPECT_EQ(Timer(S::Hive), "06:39");
    HideView();

    // One second past the end, so the shortcut is hidden.
    StartOffer(QLXDefine::KeyHiveOffer, 86401);
    ShowView();
    EXPECT_FALSE(ShortcutShown(S::Hive));
    StartOffer(QLXDefine::KeyHiveOffer, 86400);  // its end is now: still shown
    // The frames run here do not move the clock, so the offer is still exactly at its end when the
    // view opens again.
    HideView();
    ShowView();
    EXPECT_TRUE(ShortcutShown(S::Hive));
    EXPECT_EQ(Timer(S::Hive), "00:00");
}

TEST_F(UIHiveViewTest, AnOfferStartedThisSecondShowsItsWholeDay) {
    StartHub();
    StartOffer(QLXDefine::KeyReturnOffer, 0);
    ShowView();
    ASSERT_TRUE(ShortcutShown(S::Return));
    // Hours appear from 3600 seconds upwards, and a whole day reads 24:00:00 instead of wrapping
    // to zero. Below an hour only minutes and seconds are written.
    EXPECT_EQ(Timer(S::Return), "24:00:00");
    EXPECT_EQ(UIHiveView::CountdownText(3600), "01:00:00");
    EXPECT_EQ(UIHiveView::CountdownText(400), "06:40");
    EXPECT_EQ(UIHiveView::CountdownText(3607), "01:00:07");
}

TEST_F(UIHiveViewTest, EachShortcutFollowsItsOwnRule) {
    StartHub();
    for (const char* key : {QLXDefine::KeySpecialEnergyTimeOffer, QLXDefine::KeyReturnOffer, QLXDefine::KeyHintOffer})
        StartOffer(key, 100);
    ShowView();
    // A start time alone is enough for the return and hint offers but not for the energy one,
    // which appears below once KeyBuyEnergy is 1.
    EXPECT_FALSE(ShortcutShown(S::Energy)) << "the energy offer is not running: both keys are 0";
    EXPECT_TRUE(ShortcutShown(S::Return));
    EXPECT_TRUE(ShortcutShown(S::Hint));
    EXPECT_FALSE(ShortcutShown(S::Hive)) << "no hive offer started";
    HideView();
    host::PlayerPrefs::SetInt(QLXDefine::KeyBuyEnergy, 1);
    // The keys are looked at again when the view is shown, hence the hide and show around the
    // change.
    ShowView();
    EXPECT_TRUE(ShortcutShown(S::Energy));
}

TEST_F(UIHiveViewTest, AShortcutThatRunsOutHidesAloneASecondAfterZero) {
    StartHub();
    // Leaves one second on the hive offer and nearly a day on the hint offer, so only the first
    // can run out during the test.
    StartOffer(QLXDefine::KeyHiveOffer, 86399);
    StartOffer(QLXDefine::KeyHintOffer, 10);
    ShowView();
    EXPECT_EQ(Timer(S::Hive), "00:01");
    Seconds(1);
    EXPECT_EQ(Timer(S::Hive), "00:00");
    EXPECT_TRUE(ShortcutShown(S::Hive));
    // Zero is still displayed for its full second, and the shortcut goes with the next tick.
    Seconds(1);
    EXPECT_FALSE(ShortcutShown(S::Hive));
    EXPECT_FALSE(hiveView->CountdownRunning(S::Hive));
    EXPECT_TRUE(ShortcutShown(S::Hint));
    EXPECT_TRUE(hiveView->CountdownRunning(S::Hint));
}

TEST_F(UIHiveViewTest, HidingStopsTheCountdowns) {
    StartHub();
    StartOffer(QLXDefine::KeyHiveOffer, 100);
    StartOffer(QLXDefine::KeyReturnOffer, 100);
    ShowView();
    ASSERT_TRUE(hiveView->CountdownRunning(S::Hive));
    HideView();
    EXPECT_FALSE(hiveView->CountdownRunning(S::Hive));
    EXPECT_FALSE(hiveView->CountdownRunning(S::Return));
    // The text keeps its last value after hiding. Three more seconds on both clock and frames
    // would change it if the countdown were still running.
    const std::string left = Timer(S::Hive);
    Seconds(3);
    EXPECT_EQ(Timer(S::Hive), left);
}

TEST_F(UIHiveViewTest, TheHiveShortcutOpensTheFirstPackNotBought) {
    StartHub();
    BuyProduct("velmo.pack.hive1");
    BuyProduct("velmo.pack.hive2");
    hiveView->OnSpecialHiveClick();
    Frames(2);
    // The first two packs are owned, so the third is offered.
    EXPECT_EQ(OffersShown(), Strings{"SpecialHivePack HivePack3"});
    BuyProduct("velmo.pack.hive3");
    hiveView->OnSpecialHiveClick();
    Frames(2);
    // The recorded offers add up over the test, so an unchanged list means that the last click
    // opened nothing.
    EXPECT_EQ(OffersShown(), Strings{"SpecialHivePack HivePack3"}) << "all three bought: nothing more";
    hiveView->OnSpecialEnergyClick();
    hiveView->OnReturnPackClick();
    hiveView->OnSpecialHintClick();
    Frames(2);
    EXPECT_EQ(OffersShown(), (Strings{"SpecialHivePack HivePack3", "SpecialEnergyPack", "ReturnPack", "SpecialHintPack"}));
}

TEST_F(UIHiveViewTest, OpeningNeverRunsTheHiveOffersOneTimeSteps) {
    StartHub();
    ShowView();
    // The key is missing altogether, so opening the view did not even mark the steps as done.
    EXPECT_FALSE(host::PlayerPrefs::HasKey(QLXDefine::KeyAppearHiveOffer));
    EXPECT_TRUE(OffersShown().empty());
}

TEST_F(UIHiveViewTest, AHivePackBoughtWhileTheViewShowsRunsTheOffersSteps) {
    StartHub();
    ShowView();
    BuyProduct("velmo.pack.hive1");
    // Raised by hand, because the steps hang on this event and not on the purchase itself.
    hub->IAP().OnPurchasedHivePack.Invoke();  // the pack's reward popup closed
    Frames(2);
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyAppearHiveOffer), 1) << "one room: marked done";
    EXPECT_TRUE(OffersShown().empty());
    EXPECT_FALSE(ShortcutShown(S::Hive));

    HideView();
    // Removes the mark left by the first round so the steps can run again, this time with a second
    // room.
    host::PlayerPrefs::DeleteKey(QLXDefine::KeyAppearHiveOffer);
    AddSavedRooms({{19, -11}});
    ShowView();
    hub->IAP().OnPurchasedHivePack.Invoke();
    Frames(2);
    EXPECT_EQ(OffersShown(), Strings{"SpecialHivePack HivePack2"});
    // The offer starts at the current second, and its shortcut appears without the view being
    // opened again.
    EXPECT_EQ(host::PlayerPrefs::GetString(QLXDefine::KeyHiveOffer), std::to_string(clock->UtcNowMs() / 1000));
    EXPECT_TRUE(ShortcutShown(S::Hive));
}

TEST_F(UIHiveViewTest, CoinsAndWoodChangingWhileItShowsReevaluateTheBadges) {
    StartHub();
    PriceRooms({10});
    // Exactly the price, which already counts as enough for the badge.
    SetWood(10);
    ShowView();
    // Waits for the shadows of the plots, which appear some steps after the view is shown.
    for (int i = 0; i < 30 && world->Shadows().size() < 7; ++i) Settle();
    HiveRoomShadow* shadow = world->Shadow({0, -60});
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->ObjPlusBuyable()->activeSelf());
    // Raising the price above the 10 wood owned is not expected to update the badge by itself; the
    // coin change on the next line triggers the new look.
    PriceRooms({50});
    hub->Properties().AddCoin(5, "Test");
    EXPECT_FALSE(shadow->ObjPlusBuyable()->activeSelf()) << "a coin change looks at the wood again";
    SetWood(60);
    EXPECT_TRUE(shadow->ObjPlusBuyable()->activeSelf());
    HideView();
    SetWood(0);
    // With no wood the badge ought to go out, so its staying lit shows that the hidden view has
    // stopped listening.
    EXPECT_TRUE(shadow->ObjPlusBuyable()->activeSelf()) << "hidden: no longer followed";
}

TEST_F(UIHiveViewTest, TheWoodInfoShowsItsTooltipOverTheCounter) {
    // The tooltip manager has to exist before the click, and it shares the view's parent, so the
    // positions below are in that parent's space.
    UITooltipManager* tooltip = UITooltipManager::Create(hiveView->transform()->parent());
    hiveView->OnInfoWoodClick();
    ASSERT_TRUE(tooltip->IsShow());
    EXPECT_EQ(tooltip->TxtContent()->text(), "Wood builds new rooms in your home.");
    EXPECT_EQ(tooltip->transform()->localPosition(), host::Vector3(-62, 400, 0));
    EXPECT_EQ(tooltip->ArrowPos()->localPosition(), host::Vector3(-48, -75, 0)) << "the arrow over the counter";
}

}  // namespace
}  // namespace velmo
