/*
 * Drives NoticeManager through changes in the player data and checks what it counts, caches,
 * raises and prints. Two recorders do the listening: NoticeHub collects the per-theme decoration
 * reports, and NoticeRaises, built on it, collects every raise with its value. What a test does
 * before Init() is seen by the hub as existing state, and what it does afterwards arrives as
 * events, so the place of the Init() call is part of each case.
 */
#include "game/Scripts/Notice/NoticeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/ConfigSystem/CellConverter.h"
#include "tests/game/Scripts/Notice/NoticeFixture.h"

namespace velmo {
namespace {

// Records theme reports from construction on, before Init() can run, so a test compares the full
// list or clears it first.
class NoticeHub : public testing::NoticeFixture {
public:
    NoticeHub() {
        notices->OnChangeNewItemTheme.Subscribe([this](const std::string& theme, int count) {
            themeReports.emplace_back(theme, count);
        });
    }

    // Adds one piece per call, so two wins are two events. The id is passed on as text, which lets
    // a test win ids that no table holds.
    void Win(const std::string& decoId) { hub->Inventory().AddItem(decoId, 1, true, true); }
    std::vector<std::pair<std::string, int>> themeReports;
};

TEST_F(NoticeHub, TheSameDecorationWonTwiceCountsTwiceAndIsFoundOnce) {
    notices->Init();
    Win("2001");
    Win("2001");
    Win("2002");
    EXPECT_EQ(notices->FindThemeHaveNewItem("5"), 2);
    EXPECT_EQ(notices->FindThemeHaveNewItem("6"), 1);
    EXPECT_EQ(notices->FindThemeHaveNewItem("7"), 0);
    EXPECT_EQ(themeReports, (std::vector<std::pair<std::string, int>>{{"5", 1}, {"5", 2}, {"6", 1}}));

    themeReports.clear();
    // Both wins are of the same decoration, so finding it once takes theme 5 from 2 straight to 0.
    // The second find returns false and reports nothing, which is why the list below has a single
    // entry for theme 5.
    EXPECT_TRUE(notices->FindNewDeco("2001"));
    EXPECT_EQ(notices->FindThemeHaveNewItem("5"), 0);
    EXPECT_FALSE(notices->FindNewDeco("2001"));
    EXPECT_EQ(notices->CachedValue(Notice::New_Deco), 1);  // theme 6 is still unseen
    EXPECT_TRUE(notices->FindNewDeco("2002"));
    EXPECT_EQ(notices->CachedValue(Notice::New_Deco), 0);
    EXPECT_EQ(themeReports, (std::vector<std::pair<std::string, int>>{{"5", 0}, {"6", 0}}));
}

TEST_F(NoticeHub, AThemeOpenedInTheCatalogueLeavesItsDecorationsToBeFound) {
    notices->Init();
    Win("2001");
    Win("2003");
    // Opening the theme clears its count but not the memory of which decorations are new: the two
    // are kept apart, so the finds below still succeed.
    notices->OnClickThemeNewGacha("5");
    EXPECT_EQ(notices->FindThemeHaveNewItem("5"), 0);
    // Every theme is at 0, so everything counts as seen, yet each decoration still answers once.
    EXPECT_EQ(notices->CachedValue(Notice::New_Deco), 0);
    EXPECT_TRUE(notices->FindNewDeco("2001"));
    // The count was already 0 when 2001 was found, and it stays there instead of going to -1.
    EXPECT_EQ(notices->FindThemeHaveNewItem("5"), 0);
    EXPECT_TRUE(notices->FindNewDeco("2003"));
    EXPECT_FALSE(notices->FindNewDeco("2003"));
    EXPECT_EQ(themeReports.back(), (std::pair<std::string, int>{"5", 0}));

    // A theme without an entry is still reported, and New_Deco follows the all-seen rule.
    Win("2002");
    // Theme 9 has nothing new, while theme 6 still counts the lamp just won, so New_Deco stays at
    // 1.
    notices->OnClickThemeNewGacha("9");
    EXPECT_EQ(themeReports.back(), (std::pair<std::string, int>{"9", 0}));
    EXPECT_EQ(notices->CachedValue(Notice::New_Deco), 1);
}

TEST_F(NoticeHub, DecorationIdsAreMatchedAsTheyPrint) {
    notices->Init();
    Win("2001");
    // None of these may match or use up 2001, although a lenient number parser would read several
    // of them as 2001. The last one does not fit a 32-bit int.
    for (const char* id : {"02001", "+2001", " 2001", "2001 ", "", "2001x", "99999999999"})
        EXPECT_FALSE(notices->FindNewDeco(id)) << '"' << id << '"';
    EXPECT_TRUE(notices->FindNewDeco("2001"));
    // Winning ids that are not exactly those of a table row leaves theme 5 at 0, even for "2001.0"
    // and "2001x".
    for (const char* id : {"2001.0", "2001x", "-1", "x", "9999"}) Win(id);
    EXPECT_EQ(notices->FindThemeHaveNewItem("5"), 0);
}

TEST_F(NoticeHub, WithoutAnythingWonEverythingIsSeen) {
    notices->Init();
    notices->OnClickThemeNewGacha("5");
    EXPECT_EQ(notices->CachedValue(Notice::New_Deco), 0);
    EXPECT_FALSE(notices->FindNewDeco("2001"));
}

// The first theme spans two types here, so the first type can be done while its theme is not.
TEST_F(NoticeHub, TheGachaLockComesFromTheFirstTypeButLiftsOnlyWithTheFirstTheme) {
    // Each triple is room, type, theme. Type 510010 has rooms 100000 and 100002, theme 520010 has
    // 100000 and 100001, so completing 100000 and 100002 finishes the type and leaves the theme
    // one room short.
    testing::FillRooms({{100000, 510010, 520010}, {100001, 510011, 520010}, {100002, 510010, 520011}});
    testing::FillRoomTypes({{510010, 0}, {510011, 0}});
    testing::FillRoomThemes({520010, 520011});
    EXPECT_TRUE(notices->IsGachaLocked());  // from construction
    notices->Init();
    EXPECT_TRUE(notices->IsGachaLocked());

    room().CompleteRoom(100000, 30, false);
    room().CompleteRoom(100002, 30, false);  // type 510010 done, in theme 520011
    EXPECT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::Completed);
    EXPECT_TRUE(notices->IsGachaLocked());
    // Spent while the lock is still on, so that lifting the lock later shows that an open gacha
    // without a free draw raises no notice.
    hub->Properties().UseFreeDraw();
    EXPECT_FALSE(notices->CachedValue(Notice::Gacha_Available));

    room().CompleteRoom(100001, 30, false);  // theme 520010 done
    EXPECT_FALSE(notices->IsGachaLocked());
    EXPECT_FALSE(notices->CachedValue(Notice::Gacha_Available));  // the free draw is spent
    EXPECT_EQ(notices->CachedValue(Notice::Hive_Unlock), 1);
}

// All progress is made before Init(), so the hub has to work out the lock from the stored status,
// with no event to tell it.
TEST_F(NoticeHub, APlayerPastTheFirstTypeAtStartUpHasNoLock) {
    room().CompleteRoom(100000, 30, false);
    room().CompleteRoom(100001, 30, false);
    room().ClaimRoomTypeReward(510010);
    ASSERT_EQ(room().GetStatusOfRoomType(510010), RoomTypeStatus::GotReward);
    hub->Properties().UseFreeDraw();
    notices->Init();
    EXPECT_FALSE(notices->IsGachaLocked());
    EXPECT_FALSE(notices->CachedValue(Notice::Gacha_Available));  // no free draw: nothing raised
}

TEST_F(NoticeHub, InitRunsOnceAndADisabledHubHearsNoPlayerData) {
    std::vector<int> raises;
    // Registered before Init(), so the start-up raise is heard too: it is the single 0 expected
    // after both Init() calls.
    notices->RegisterNotice(Notice::Room_Type_Reward, [&](Notice, int v) { raises.push_back(v); });
    notices->Init();
    notices->Init();
    EXPECT_EQ(raises, std::vector<int>{0});
    room().CompleteRoom(100000, 30, false);
    room().CompleteRoom(100001, 30, false);
    EXPECT_EQ(raises, (std::vector<int>{0, 1}));  // subscribed once

    notices->SetEnabled(false);
    // An enabled hub would raise Room_Type_Reward with 0 here, so the unchanged list shows that it
    // no longer listens.
    room().ClaimRoomTypeReward(510010);
    Win("2001");
    EXPECT_EQ(raises, (std::vector<int>{0, 1}));
    EXPECT_FALSE(notices->CachedValue(Notice::New_Deco));
    notices->TriggerEvent(Notice::Room_Type_Reward, 0);  // the screens still reach it
    EXPECT_EQ(raises, (std::vector<int>{0, 1, 0}));
}

TEST_F(NoticeHub, TheHubOutlivingThePlayerDataOrDyingFirstIsQuiet) {
    notices->Init();
    // First order: the notice hub goes and the player data keeps changing. Below, a second hub
    // loses its player data, is then disabled and still has to answer a text, "0", without logging
    // an error.
    host::Object::DestroyImmediate(notices->gameObject());
    room().CompleteRoom(100000, 30, false);
    Win("2001");

    auto* again = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
    again->Init();
    host::Object::DestroyImmediate(hub->gameObject());
    again->SetEnabled(false);
    EXPECT_EQ(again->GetNoticeText(Notice::Journey, NoticeIconType::New), "0");
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// Every raise in order, through the hub-wide callback, as (code, value).
class NoticeRaises : public NoticeHub {
public:
    NoticeRaises() {
        heard = NoticeManager::OnTriggerNotice().Subscribe([this](Notice n, int v) { raises.emplace_back(n, v); });
    }
    // The callback is reached without a hub instance and captures this, so it must be removed
    // before the fixture is gone.
    ~NoticeRaises() override { NoticeManager::OnTriggerNotice().Unsubscribe(heard); }

    std::vector<std::pair<Notice, int>> raises;
    host::SubscriptionId heard = 0;
};

TEST_F(NoticeRaises, StartUpRaisesInItsOrder) {
    room().CompleteRoom(100000, 30, false);
    room().CompleteRoom(100001, 30, false);
    notices->Init();
    // Journey is 1 because one theme reward waits and no challenge gift does; the waiting type
    // reward is not part of it.
    EXPECT_EQ(raises, (std::vector<std::pair<Notice, int>>{{Notice::Gacha_Available, 1},
                                                           {Notice::Findout_Unlock, 0},
                                                           {Notice::Room_Type_Reward, 1},
                                                           {Notice::Room_Theme_Reward, 1},
                                                           {Notice::Room_Challenge, 0},
                                                           {Notice::Journey, 1}}));
}

TEST_F(NoticeRaises, EachPlayerDataEventRaisesInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(NoticeRaises&)> event;
        std::vector<std::pair<Notice, int>> raises;
    };
    // The cases share one player and run in order, each starting from what the ones before it
    // left. Moving or removing one changes the values expected further down.
    const std::vector<Case> cases = {
        {"the room that completes the first type and theme",
         [](auto& f) { f.room().CompleteRoom(100001, 30, false); },
         {{Notice::Gacha_Available, 1},
          {Notice::Room_Type_Reward, 1},
          {Notice::Hive_Unlock, 1},
          {Notice::Room_Theme_Reward, 1},
          {Notice::Journey, 1}}},
        {"the same room again", [](auto& f) { f.room().CompleteRoom(100001, 20, false); },
         {{Notice::Room_Type_Reward, 1}, {Notice::Hive_Unlock, 1}, {Notice::Room_Theme_Reward, 1},
          {Notice::Journey, 1}}},
        {"a challenge room", [](auto& f) { f.PlayChallenge(1, 0); },
         {{Notice::Room_Challenge, 0}, {Notice::Journey, 1}, {Notice::Wonder_Unlock, 0}}},
        {"the theme reward", [](auto& f) { f.room().ClaimRoomThemeReward(520010); },
         {{Notice::Room_Theme_Reward, 0}, {Notice::Journey, 0}}},
        {"the type reward", [](auto& f) { f.room().ClaimRoomTypeReward(510010); }, {{Notice::Room_Type_Reward, 0}}},
        {"the free draw", [](auto& f) { f.hub->Properties().UseFreeDraw(); },
         {{Notice::Gacha_Available, 0}, {Notice::Shop, 0}}},
        {"a gacha decoration", [](auto& f) { f.Win("2002"); }, {{Notice::New_Deco, 1}}},
    };
    room().CompleteRoom(100000, 30, false);
    // Drawn up front because PlayChallenge() asks for the same list, and the draw's own raise
    // would otherwise land in the challenge case.
    challenge().GetCurrentListRoomChallenge();  // the day's draw raises on its own
    notices->Init();
    for (const Case& c : cases) {
        raises.clear();
        c.event(*this);
        EXPECT_EQ(raises, c.raises) << c.name;
    }
}

// Counts for the codes that have one, the icon type's text for the others.
TEST_F(NoticeHub, BadgeTextsFollowThePlayersData) {
    testing::FillChallengePool({{110000, "Easy"}, {110001, "Easy"}, {110002, "Easy"}, {110003, "Easy"}});
    testing::FillChallengeLevels({{1, 4, 0, 0}});
    room().CompleteRoom(100000, 30, false);
    room().CompleteRoom(100001, 30, false);
    // Four rooms completed and no gift claimed: half of 4 gives the 2 expected for Room_Challenge,
    // and with the one theme reward Journey reads 3.
    PlayChallenge(4, 0);
    struct Case {
        Notice notice;
        NoticeIconType look;
        std::string text;
    };
    const auto check = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_EQ(notices->GetNoticeText(c.notice, c.look), c.text) << CellConverter::KeyText(c.notice);
    };
    check({{Notice::Room_Type_Reward, NoticeIconType::Warn, "1"},
           {Notice::Room_Theme_Reward, NoticeIconType::New, "1"},
           {Notice::Room_Challenge, NoticeIconType::Warn, "2"},
           {Notice::Journey, NoticeIconType::Warn, "3"},
           {Notice::Gacha_Available, NoticeIconType::Warn, "1"},
           {Notice::Free_Currency, NoticeIconType::Warn, "0"},
           {Notice::Shop, NoticeIconType::Warn, "1"},
           {Notice::Hive_Unlock, NoticeIconType::Warn, "!"},
           {Notice::New_Deco, NoticeIconType::New, "N"},
           {Notice::Friend_Send, NoticeIconType::Warn, "!"},
           {Notice::Findout_Unlock, static_cast<NoticeIconType>(7), ""}});

    // More gifts claimed than the halves rule owes (milestones come at 1, 3, 5) read as none, not -1.
    PlayChallenge(0, 3);
    // Owed are 2 - 3 = -1, shown as 0. Journey adds the limited value, 1 + 0 = 1, and not 1 - 1 =
    // 0.
    check({{Notice::Room_Challenge, NoticeIconType::Warn, "0"}, {Notice::Journey, NoticeIconType::Warn, "1"}});
}

}  // namespace
}  // namespace velmo
