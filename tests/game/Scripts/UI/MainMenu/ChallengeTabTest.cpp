// The daily challenge tab as the room view holds it: today's rooms in the grid, the level, the slider with
// a gift for every two rooms, the countdown to the challenge day's change; the gifts' looks, the reward
// rows and their claim; and the room card's roads (a free replay of a room done today, else load, pay,
// fly and go).

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallengeItem.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/tween/Tweens.h"
#include "host/ui/Slider.h"
#include "host/ui/scroll/LoopGridView.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo::testing {
namespace {

// Drives the challenge tab, its gifts and its room cards through the fixture's settable clock,
// store and popups, and checks what they show, what they spend and which scene they open. A test
// shapes the day either through the live controller with CompleteToday, or by writing a stored
// record and reloading it with PutToday. Show then switches to the tab, and Gifts and CardOf look
// up the objects it displays. Popups, scene changes and events are read from what the fixture
// recorded, so some tests clear the call log just before the step they check.
constexpr std::int64_t kElevenPm = 23 * 3600;

// Unless a test changes the rows or the record, the day is level 1 with 1-based gifts at two and
// four done rooms.
class ChallengeTab : public MenuCardsFixture {
protected:
    // Tests that refill the level rows after this constructor still get a day of the new size, but
    // they do so before they first read the list through CompleteToday or Show.
    ChallengeTab() {
        // Level 1 deals 4 rooms, level 2 deals 6; the pool holds 3 easy, 2 medium and 2 hard rooms.
        FillChallengeLevels({{1, 2, 2, 0, "2_3", "3_4"}, {2, 2, 2, 2, "2_3", "3_4"}, {6, 3, 2, 2, "2_3", "3_4"}});
        Load(hub->Challenge());
        // The true includes inactive objects in the search, which matters while the tab has not
        // been shown yet.
        daily = host::GameObject::FindObjectOfType<UIChallengeTab>(true);
        daily->SetMoneyEnergy(energyCounter);
    }

    void Show() {
        // Goes through the tab switch, so the tab's own showing steps run. Tests of the gift
        // controller alone only activate the object and call Setup themselves.
        tabs()->OnChallengeTabClick();
        Frames(3);
    }
    std::vector<int> TodayIds() {
        std::vector<int> ids;
        for (const auto& room : challenge().GetCurrentListRoomChallenge()) ids.push_back(room.ID);
        return ids;
    }
    // Completes the first rooms in list order: with four rooms, CompleteToday(3) finishes ids[0]
    // to ids[2] and leaves ids[3] open. The count must not exceed the day's list, as the index is
    // not checked.
    void CompleteToday(int count) {
        const std::vector<int> ids = TodayIds();
        for (int i = 0; i < count; ++i) challenge().HandleCompletedRoom(ids[static_cast<std::size_t>(i)]);
    }
    // The controller keeps gifts it no longer needs as inactive objects, so these are filtered out
    // here. An index into the result is a position among the shown gifts.
    std::vector<UIChallengeGift*> Gifts() {
        std::vector<UIChallengeGift*> shown;
        for (const auto& gift : daily->GiftController()->Gifts())
            if (gift && gift->gameObject()->activeSelf()) shown.push_back(gift.Get());
        return shown;
    }
    // Cards that are inactive or under a hidden tab do not count, even if they still carry the
    // room's id. Most callers use the result without a null check, so the tab has to be showing
    // and the room has to be in the grid.
    UIMainMenuChallengeItem* CardOf(int roomId) {
        for (auto* card : host::GameObject::FindObjectsOfType<UIMainMenuChallengeItem>())
            if (card->gameObject()->activeInHierarchy() && card->RoomId() == roomId) return card;
        return nullptr;
    }
    UIRewardDlg* reward() { return dynamic_cast<UIRewardDlg*>(popupManager()->GetPopup("Reward")); }
    // The pointer form of any_cast gives null instead of throwing, so null means either that no
    // scene change came or that its parameter has another type. Only the first recorded change is
    // read.
    const UISceneRoom::Param* RoomParam() const {
        return changes.empty() ? nullptr : std::any_cast<UISceneRoom::Param>(&changes[0].param);
    }
    int Energy() { return hub->Energy().Energy(); }
    // Today's record as the store holds it, read again: the level, the day's first rooms of the pool with
    // `done` of them completed, and the milestones claimed.
    void PutToday(int level, int rooms, int done, const std::vector<int>& received, int day = -1) {
        store().WaitUntilIdle();  // an earlier save must not land over the entry written by hand
        std::string list, claimed;
        const auto& pool = ConfigManager::ConfigRoomChallenge().Records();
        // Rooms are taken in table order and capped at the pool's size, and those with an index
        // below done are marked completed.
        for (int i = 0; i < rooms && i < static_cast<int>(pool.size()); ++i) {
            const std::string id = std::to_string(pool[static_cast<std::size_t>(i)].Id);
            list += (i ? "," : "") + ("\"" + id + "\":{\"ID\":" + id + ",\"Mode\":\"Normal\",\"IsCompleted\":" +
                                      (i < done ? "true" : "false") + "}");
        }
        for (std::size_t i = 0; i < received.size(); ++i) claimed += (i ? "," : "") + std::to_string(received[i]);
        // A negative day, the default, stands for today. Claimed milestones are written as 1-based
        // gift numbers, in the same form the controller saves them.
        PutRecordFile("RoomChallenge", "{\"Level\":" + std::to_string(level) + ",\"CurrentDay\":" +
                                           std::to_string(day < 0 ? Today() : day) + ",\"ListIndexRoomReceived\":[" +
                                           claimed + "],\"DictRoomChallenge\":{" + list + "}}");
        // The controller has already loaded a record, so it must read the store again before the
        // handwritten one counts.
        Await(challenge().Reload(false));
    }
    // Keeps the clock's UTC day and replaces the time within it, because the integer division by
    // kDay drops the old time of day. On day 3 at 15:00, kElevenPm gives 3 * 86400 + 82800 =
    // 342000 seconds, which is then turned into milliseconds.
    void SetDayTime(std::int64_t secondsOfDay) {
        clock->SetUtcNowMs((clock->UtcNowMs() / 1000 / kDay * kDay + secondsOfDay) * 1000);
    }
    // A second of frames.
    void OneSecond() {
        // A quarter is exact in binary floating point, so four of these frames add up to one
        // second without rounding.
        for (int i = 0; i < 4; ++i) Frame(0.25);
    }

    UIChallengeTab* daily = nullptr;
};

TEST_F(ChallengeTab, ShowsTodaysRoomsTheLevelTheSliderAndAGiftForEveryTwoRooms) {
    Show();
    const std::vector<int> ids = TodayIds();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(daily->Grid()->itemCount(), 4);
    for (int id : ids) EXPECT_TRUE(CardOf(id)) << "card of " << id;
    EXPECT_EQ(daily->LevelLabel()->text(), "1");
    // The slider counts rooms, not gifts: its range is the day's four rooms and its value is the
    // number done.
    EXPECT_EQ(daily->Slider()->minValue(), 0);
    EXPECT_EQ(daily->Slider()->maxValue(), 4);
    EXPECT_EQ(daily->Slider()->value(), 0);
    const std::vector<UIChallengeGift*> gifts = Gifts();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->gameObject()->name(), "Gift_Index_0");
    EXPECT_EQ(gifts[0]->MilestoneLabel()->text(), "2");
    EXPECT_EQ(gifts[1]->MilestoneLabel()->text(), "4");
    // The near-last and last flags depend on the number of gifts, so with two gifts index 0 is
    // already the second to last.
    EXPECT_TRUE(gifts[0]->IsNearLast());
    EXPECT_TRUE(gifts[1]->IsLast());

    // Later showings take the list again: the slider moves and the cards are set up afresh.
    CompleteToday(3);
    // Leaving for the room tab first makes the next Show a new showing and not a click on the open
    // tab.
    tabs()->OnRoomTabClick();
    Show();
    EXPECT_EQ(daily->Slider()->value(), 3);
    // The fill runs from the track's start over three quarters of it.
    const auto track = static_cast<host::RectTransform*>(daily->Slider()->transform())->GetWorldCorners();
    const auto fill = daily->Slider()->fillRect()->GetWorldCorners();
    EXPECT_NEAR(fill[0].x, track[0].x, 0.01);
    EXPECT_NEAR(fill[0].y, track[0].y, 0.01);
    // Three of four rooms done is 3 / 4 = 0.75 of the track. Corners 0 and 2 lie diagonally
    // opposite, so the difference of their x values is the width.
    EXPECT_NEAR(fill[2].x - fill[0].x, 0.75f * (track[2].x - track[0].x), 0.01);
    // ids[0] is among the three completed rooms and ids[3] is the one left open, so the two title
    // colours must differ in their source.
    EXPECT_EQ(CardOf(ids[0])->NameLabel()->color(), CardOf(ids[0])->_titleCompletedColor);
    EXPECT_EQ(CardOf(ids[3])->NameLabel()->color(), CardOf(ids[3])->_titleUnlockedColor);
}

TEST_F(ChallengeTab, AnEmptyDayShowsNoCardsNoGiftsAndAnEmptySlider) {
    // Replaces the constructor's rows before the day's list is first read, so level 1 deals no
    // rooms at all.
    FillChallengeLevels({{1, 0, 0, 0}});
    Show();
    EXPECT_EQ(daily->Grid()->itemCount(), 0);
    EXPECT_TRUE(Gifts().empty());
    EXPECT_EQ(daily->Slider()->maxValue(), 0);
    EXPECT_TRUE(host::GameObject::FindObjectsOfType<UIMainMenuChallengeItem>().empty());
}

TEST_F(ChallengeTab, TheGiftPoolKeepsTheGiftsOfALargerCountHidden) {
    UIChallengeGiftConoller* gifts = daily->GiftController();
    // Setup is called on the controller directly, so the counts 5, 2 and 1 do not depend on the
    // day's rooms.
    daily->gameObject()->SetActive(true);
    gifts->Setup(5);
    ASSERT_EQ(Gifts().size(), 5u);
    gifts->Setup(2);
    EXPECT_EQ(Gifts().size(), 2u);
    EXPECT_EQ(gifts->Gifts().size(), 5u) << "made once, kept";
    EXPECT_TRUE(Gifts()[0]->IsNearLast());
    EXPECT_TRUE(Gifts()[1]->IsLast());
    // The same gift was second to last a moment ago. With a count of one it must lose that flag
    // and become the last, so Setup has to set both flags again on gifts it reuses.
    gifts->Setup(1);
    EXPECT_FALSE(Gifts()[0]->IsNearLast());
    EXPECT_TRUE(Gifts()[0]->IsLast());
}

// Done rooms, a claimed milestone, and where the gift stands: its status, sprite and punch.
TEST_F(ChallengeTab, AGiftsStatusPicksItsSpriteAndItsPunch) {
    struct Case {
        int done;
        bool claimed;  // gift 1 claimed
        int index;     // of 3 gifts
        UIChallengeGift::Status status;
        const char* sprite;
    };
    using S = UIChallengeGift::Status;
    // Gift i needs 2 * (i + 1) done rooms, so index 1 is not ready at 3 and ready at 4. The sprite
    // family follows the position among the three gifts, and only a received gift takes the open
    // form. The row with six done and gift 1 claimed shows that one claim leaves the third gift
    // ready.
    const Case cases[] = {
        {0, false, 0, S::NotReceive, "gift_closed"},      {1, false, 0, S::NotReceive, "gift_closed"},
        {2, false, 0, S::Receivable, "gift_closed"},      {2, true, 0, S::Received, "gift_open"},
        {3, false, 1, S::NotReceive, "gift_big_closed"},  {4, false, 1, S::Receivable, "gift_big_closed"},
        {6, false, 2, S::Receivable, "gift_grand_closed"}, {6, true, 2, S::Receivable, "gift_grand_closed"},
        {5, false, 2, S::NotReceive, "gift_grand_closed"},
    };
    for (const Case& c : cases) {
        // The record holds six rooms although the level 1 row deals four here, since the third
        // gift needs six done rooms to become ready.
        PutToday(1, 6, c.done, c.claimed ? std::vector<int>{1} : std::vector<int>{});
        daily->gameObject()->SetActive(true);
        daily->GiftController()->Setup(3);
        UIChallengeGift* gift = Gifts()[static_cast<std::size_t>(c.index)];
        const std::string what = std::to_string(c.done) + " done, gift " + std::to_string(c.index);
        EXPECT_EQ(gift->GetStatus(), c.status) << what;
        ASSERT_TRUE(gift->Icon()->sprite());
        EXPECT_EQ(gift->Icon()->sprite()->name(), c.sprite) << what;
        // The punch runs over time, so a frame passes before it is asked for. The gifts are reused
        // from case to case, so one that was punching in the case before must have stopped and be
        // back at scale 1.
        Frame(0.2);
        EXPECT_EQ(gift->IsPunching(), c.status == S::Receivable) << what;
        if (c.status != S::Receivable) {
            EXPECT_EQ(gift->Icon()->transform()->localScale(), (host::Vector3{1, 1, 1})) << what;
        }
    }
}

TEST_F(ChallengeTab, TheRewardRowsReadAsTheirGiftsAndBadTextIsSkipped) {
    using M = std::map<int, std::string>;
    // Each entry maps a 1-based gift number to its items, written as id_count with a semicolon
    // after each.
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(1), (M{{1, "2_2;5_2;"}, {2, "2_2;5_5;"}}));
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(2), (M{{1, "2_2;5_2;"}, {2, "2_2;5_5;"}, {3, "2_2;5_10;"}}));
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(3), UIChallengeGift::ParseRewardByLevel(2));
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(4),
              (M{{1, "2_2;5_2;"}, {2, "2_2;5_5;"}, {3, "2_2;3_10;5_10;"}, {4, "2_2;5_20;"}}));
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(5), UIChallengeGift::ParseRewardByLevel(4));
    EXPECT_EQ(UIChallengeGift::ParseRewardByLevel(6), (M{{1, "3_10;5_2;"},
                                                         {2, "2_2;5_5;"},
                                                         {3, "2_2;3_10;5_10;"},
                                                         {4, "2_2;5_20;"},
                                                         {5, "2_2;5_20;3_20;"}}));
    // The comparisons above only look at text. This makes sure that the item parser accepts each
    // of those texts as well.
    for (int level = 1; level <= 6; ++level)
        for (const auto& [gift, text] : UIChallengeGift::ParseRewardByLevel(level))
            EXPECT_TRUE(QLXItemUtils::ParseStringToListItem(text)) << "level " << level << " gift " << gift;

    // Only levels 1 to 6 have rewards, and this function does not fall back to a neighbouring row.
    // A day above the last level row still gets gifts, because the row is chosen before the reward
    // is looked up.
    for (int level : {0, 7, -1}) {
        EXPECT_TRUE(UIChallengeGift::ParseRewardByLevel(level).empty());
        EXPECT_TRUE(Logged("No challenge gifts for level " + std::to_string(level)));
    }
    EXPECT_EQ(UIChallengeGift::SplitRewardMilestone(""), M{});
    // Split at the semicolons, x_2_2 has no numeric gift, the empty part is dropped and _3_1 has
    // an empty gift number. The final 2 names a gift without items, so it stays with an empty
    // text.
    EXPECT_EQ(UIChallengeGift::SplitRewardMilestone("x_2_2;;_3_1;2"), (M{{2, ""}}));
    // The first part gives gift 1 the item 2_2 and drops the trailing 5. The second part names
    // gift 1 again and does not change what is already there.
    EXPECT_EQ(UIChallengeGift::SplitRewardMilestone("1_2_2_5;1_3_3;"), (M{{1, "2_2;"}})) << "an id without count";
}

TEST_F(ChallengeTab, ANotReachedGiftPreviewsItsRewardAndAReadyOneIsClaimedOnce) {
    // Three done rooms pass the first gift's milestone of 2 but not the second's of 4, so one day
    // covers both the claim and the preview.
    CompleteToday(3);
    Show();
    UIChallengeGift* first = Gifts()[0];
    UIChallengeGift* second = Gifts()[1];
    ASSERT_EQ(first->GetStatus(), UIChallengeGift::Status::Receivable);
    ASSERT_EQ(second->GetStatus(), UIChallengeGift::Status::NotReceive);

    second->OnReceiveClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    EXPECT_EQ(ShownRewards()[0]->Type, UIRewardDlg::ViewType::Preview);
    EXPECT_EQ(ShownRewards()[0]->Title,
              LingoLocalizationManager::GetString("txtRewardReview", LocalizationCategory::ConfigWonderName));
    EXPECT_EQ(ShownRewards()[0]->ListItems, *QLXItemUtils::ParseStringToListItem("2_2;5_5;"));
    reward()->OnButtonCloseClick();
    Run(2);

    // Both entries of the first gift's text, 2_2;5_2;, have a count of 2, so one grant raises the
    // gems by 2 and a repeated one would show as more.
    const int gems = hub->Properties().Gem();
    // Drops what the showing and the preview sent, so that the event list below holds the claim's
    // event alone.
    fake->calls.clear();
    first->OnReceiveClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 2u);
    const UIRewardDlg::Param& claim = *ShownRewards()[1];
    EXPECT_EQ(claim.Type, UIRewardDlg::ViewType::Claim);
    EXPECT_EQ(claim.AnalyticSource, "Challenge");
    EXPECT_TRUE(Logged("Reward: 2_2;5_2;"));
    // The event is sent when the claim popup opens, before its button is pressed. The received
    // list changes only with the claim itself.
    EXPECT_EQ(Events(), (std::vector<std::string>{"reward_challenge"}));
    first->OnReceiveClick();  // the popup is up: no second claim
    Run(2);
    EXPECT_EQ(ShownRewards().size(), 2u);
    reward()->OnButtonClaimClick();
    Run(2);
    EXPECT_EQ(hub->Properties().Gem(), gems + 2);
    EXPECT_EQ(challenge().GetListIndexRoomReceived(), (std::vector<int>{1}));
    EXPECT_EQ(first->GetStatus(), UIChallengeGift::Status::Received);
    EXPECT_EQ(first->Icon()->sprite()->name(), "gift_big_open") << "of two gifts the first is the second-to-last";
    EXPECT_FALSE(first->IsPunching());

    first->OnReceiveClick();
    Run(2);
    EXPECT_EQ(ShownRewards().size(), 2u) << "a received gift opens nothing";
    EXPECT_EQ(hub->Properties().Gem(), gems + 2);

    // Gives the save time to reach the store before the file is read back.
    Run(2);
    const auto stored = Stored("RoomChallenge");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("ListIndexRoomReceived"), nlohmann::ordered_json::array({1})) << "the claim was saved";
}

TEST_F(ChallengeTab, AClaimClosedWithoutItsGrantStaysReady) {
    CompleteToday(2);
    Show();
    Gifts()[0]->OnReceiveClick();
    Run(2);
    // Closing is not claiming: the milestone is not recorded when the popup opens, so the gift
    // stays receivable and a second tap opens a second popup.
    reward()->OnButtonCloseClick();
    Run(2);
    EXPECT_TRUE(challenge().GetListIndexRoomReceived().empty());
    EXPECT_EQ(Gifts()[0]->GetStatus(), UIChallengeGift::Status::Receivable);
    Gifts()[0]->OnReceiveClick();
    Run(2);
    EXPECT_EQ(ShownRewards().size(), 2u) << "it can be claimed again";
}

TEST_F(ChallengeTab, AGiftBeyondItsLevelsRowOrWithoutALevelRowOpensNothing) {
    // Level 1 draws 4 rooms here but its row has only two gifts; a third gift has no reward.
    FillChallengeLevels({{1, 3, 2, 1}});
    // The new row deals 3 + 2 + 1 = 6 rooms. With all of them done the third gift is receivable,
    // so only its missing reward can keep the popup away.
    CompleteToday(6);
    Show();
    ASSERT_EQ(Gifts().size(), 3u);
    Gifts()[2]->OnReceiveClick();
    Run(2);
    EXPECT_TRUE(ShownRewards().empty());
    EXPECT_TRUE(Logged("Challenge level 1 has no gift 3"));

    // Without any level row even the first gift, which is ready and has a reward text for level 1,
    // must open nothing and record nothing.
    ConfigManager::ConfigLevelChallenge().Clear();
    Gifts()[0]->OnReceiveClick();
    Run(2);
    EXPECT_TRUE(ShownRewards().empty());
    EXPECT_TRUE(challenge().GetListIndexRoomReceived().empty());
}

TEST_F(ChallengeTab, ALevelAboveTheRowsTakesTheLastRowsGifts) {
    // The highest level row is 6, so level 9 reads level 6's rewards. Two done rooms make just the
    // first gift ready.
    PutToday(9, 6, 2, {});
    Show();
    ASSERT_EQ(challenge().GetCurrentLevel(), 9);
    Gifts()[0]->OnReceiveClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    EXPECT_EQ(ShownRewards()[0]->ListItems, *QLXItemUtils::ParseStringToListItem("3_10;5_2;"));
}

TEST_F(ChallengeTab, TheCountdownRunsToTheChallengeDaysChangeWhateverTheLocalZone) {
    // The offsets are in minutes: UTC, eight hours ahead and five hours behind. At 23:00 UTC each
    // must show 86400 - 82800 = 3600 seconds, so the day changes at UTC midnight.
    for (int offset : {0, 480, -300}) {
        clock->SetLocalOffsetMinutes(offset);
        SetDayTime(kElevenPm);
        // Hiding and showing the tab makes it take the remaining time from the clock that was just
        // moved.
        tabs()->OnRoomTabClick();
        Show();
        EXPECT_EQ(daily->CountdownLabel()->text(), "01:00:00") << offset;
        OneSecond();
        EXPECT_EQ(daily->CountdownLabel()->text(), "00:59:59") << offset;
        EXPECT_EQ(daily->Remaining(), 3599);
    }
    EXPECT_EQ(UIChallengeTab::CountdownText(23 * 3600 + 59 * 60 + 59), "23:59:59");
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    const UIChallengeTab::Duration d = UIChallengeTab::HandleTime(3725);
    EXPECT_EQ(d.Hours, 1);
    EXPECT_EQ(d.Minutes, 2);
    EXPECT_EQ(d.Seconds, 5);

    tabs()->OnRoomTabClick();
    const int left = daily->Remaining();
    OneSecond();
    EXPECT_EQ(daily->Remaining(), left) << "hidden, it stops";
}

TEST_F(ChallengeTab, AtTheDaysEndTheDayRollsOverAndTheTabShowsTheNewList) {
    // All four rooms have to be done for the day to count as finished. Level 2 then deals 2 + 2 +
    // 2 = 6 rooms, which makes three gifts.
    CompleteToday(4);
    // Set before Show, so the countdown starts about two seconds from midnight and the two calls
    // of OneSecond carry it over the change.
    SetDayTime(kDay - 2);
    Show();
    EXPECT_EQ(challenge().GetCurrentLevel(), 1);
    OneSecond();
    OneSecond();
    Frames(3);
    EXPECT_EQ(challenge().GetCurrentLevel(), 2) << "the finished day raised the level";
    EXPECT_EQ(daily->LevelLabel()->text(), "2");
    EXPECT_EQ(daily->Grid()->itemCount(), 6);
    EXPECT_EQ(Gifts().size(), 3u);
    EXPECT_EQ(daily->Slider()->value(), 0);
    // A bound and not an exact value, since frames go on running after the rollover.
    EXPECT_GT(daily->Remaining(), kDay - 10) << "counting down the new day";
}

TEST_F(ChallengeTab, ARoomDoneTodayOffersAFreeReplayThatLoadsAndGoes) {
    const int id = TodayIds()[0];
    CompleteToday(1);
    challenge().HandleCompletedTime(id, 42);
    WriteRoom(id);
    // With no energy at all, the room can only open if the replay costs nothing.
    SetEnergy(0);
    Show();
    fake->calls.clear();
    CardOf(id)->OnRoomClick();
    Run(2);
    ASSERT_TRUE(ResultStandIn::last);
    EXPECT_EQ(ResultStandIn::last->Mode, UIRoomResultDlg::ShowMode::ReadyToPlay);
    EXPECT_EQ(ResultStandIn::last->RoomId, id);
    EXPECT_EQ(ResultStandIn::last->CompletedTime, 42);
    ResultStandIn::last->ActionConfirmPlay();
    ResultStandIn::last->ActionConfirmPlay();  // a second play while it loads
    Run();
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, id);
    EXPECT_EQ(Energy(), 0);
    // Unlike a paid start, a replay sends no level_start.
    EXPECT_TRUE(Events().empty());
}

// The room's files are not written here, which is what makes the load fail.
TEST_F(ChallengeTab, AFreeReplayWhoseRoomDoesNotLoadStaysInTheMenu) {
    const int id = TodayIds()[0];
    CompleteToday(1);
    Show();
    CardOf(id)->OnRoomClick();
    Run(2);
    ASSERT_TRUE(ResultStandIn::last);
    ResultStandIn::last->ActionConfirmPlay();
    Run();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("Cannot load atlas for room " + std::to_string(id)));
    EXPECT_FALSE(CardOf(id)->IsStartingRoom());
}

TEST_F(ChallengeTab, ARoomToPlayLoadsThenPaysThenFliesThenOpens) {
    const int id = TodayIds()[1];
    WriteRoom(id);
    const int cost = challenge().GetEnergyCost(id);
    ASSERT_GT(cost, 0);
    // One more than the cost, so the remaining 1 tells a single payment from none.
    SetEnergy(cost + 1);
    Show();
    fake->calls.clear();
    CardOf(id)->OnRoomClick();
    CardOf(id)->OnRoomClick();  // ignored while the first loads
    Run();
    // Once the load is done the energy is already spent, while the scene change still waits for
    // the fly to end.
    EXPECT_EQ(Energy(), 1);
    EXPECT_TRUE(changes.empty()) << "the fly comes first";
    WaitFly();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_room");
    ASSERT_TRUE(RoomParam());
    EXPECT_EQ(RoomParam()->RoomId, id);
    EXPECT_FALSE(RoomParam()->FindoutActive);
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_start"}));
    // One recorded call has to contain the event name, the mode and the room id together. Matches
    // spread over several calls do not count.
    bool mode = false;
    for (const std::string& call : fake->calls)
        mode = mode || (call.find("level_start") != std::string::npos && call.find("challenge") != std::string::npos &&
                        call.find(std::to_string(id)) != std::string::npos);
    EXPECT_TRUE(mode) << "level_mode challenge, level the room id";
}

TEST_F(ChallengeTab, ShortEnergyAsksTheShopForTheDifferenceAndAFailedLoadSpendsNothing) {
    const int id = TodayIds()[1];
    const int cost = challenge().GetEnergyCost(id);
    // Two short of the cost, so the shop must be asked for 2 and not for the whole price.
    SetEnergy(cost - 2);
    Show();
    CardOf(id)->OnRoomClick();
    Run();
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->ItemToBuy().Type, ItemType::Energy);
    EXPECT_EQ(shop()->ItemToBuy().AmountRequire, 2);
    EXPECT_EQ(Energy(), cost - 2);

    // Now the energy is just enough, so the missing bundle is the only obstacle. An unchanged
    // balance shows that payment waits for the load.
    SetEnergy(cost);
    CardOf(id)->OnRoomClick();  // no bundle for it
    // Waits as long as a fly would take, so that an empty change list does not merely mean the
    // check came too early.
    WaitFly();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Energy(), cost);
    EXPECT_FALSE(CardOf(id)->IsStartingRoom());
    EXPECT_TRUE(Logged("Cannot load atlas for room " + std::to_string(id)));
}

TEST_F(ChallengeTab, ACardOfAnUnknownRoomOrOfARoomNoLongerOfferedIsInert) {
    SetEnergy(20);
    Show();
    UIMainMenuChallengeItem* card = CardOf(TodayIds()[0]);
    // Sets a live card to an id that has no config row. The earlier room's record and name must
    // both be gone afterwards.
    card->Setup(424242);
    EXPECT_TRUE(Logged("Room config null! 424242"));
    EXPECT_FALSE(card->Record());
    EXPECT_EQ(card->NameLabel()->text(), "");
    card->OnRoomClick();
    Run();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Energy(), 20);

    // A pool room that is not in today's list (the day changed under the card).
    int other = 0;
    // Picks a pool room without data in today's list. The day deals four of the seven pool rooms,
    // so there is one to find.
    for (const ConfigRoomChallengeRecord& row : ConfigManager::ConfigRoomChallenge().Records())
        if (!challenge().GetRoomData(row.Id)) other = row.Id;
    ASSERT_GT(other, 0);
    // With the bundle in place, a failed load cannot be what stops the card.
    WriteRoom(other);
    card->Setup(other);
    card->OnRoomClick();
    WaitFly();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Energy(), 20);
    EXPECT_TRUE(Logged("is not in today's list"));
}

}  // namespace
}  // namespace velmo::testing
