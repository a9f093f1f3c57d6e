/*
 * Runs a table of player histories through the notice hub and checks, for each listed code, the
 * cached value and the text of a badge that follows it. A row's state function prepares the
 * player's data, Init raises what that data calls for, and the event function then changes the
 * data while the hub is running. The badges exist before any of this, so they show what the raises
 * told them, while CachedValue shows what the hub remembers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "kit/ConfigSystem/CellConverter.h"
#include "tests/game/Scripts/Notice/NoticeFixture.h"

namespace velmo {
namespace {

// One code's outcome: its cached value (none: never raised) and what a badge following it shows ("" hidden).
struct Outcome {
    Notice notice;
    // Zero and none are different results: zero means the code was raised with nothing to show,
    // none that it was never raised. Both hide the badge, so only this field tells them apart.
    std::optional<int> value;
    std::string badge;
};

// An empty state or event function skips that step. Codes missing from expected are not checked,
// so a row lists just the ones it is about.
struct Row {
    const char* name;
    std::function<void(testing::NoticeFixture&)> state;  // the player's data before the hub starts
    std::function<void(testing::NoticeFixture&)> event;  // what happens after
    std::vector<Outcome> expected;
};

// GoogleTest finds this by argument lookup and prints the row's name on a failure instead of
// dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class NoticeTables : public testing::NoticeFixture, public ::testing::WithParamInterface<Row> {};

// The first room type (and with it the first theme: rooms 100000 and 100001) done before start-up.
void FirstTypeDone(testing::NoticeFixture& f) {
    f.hub->Room().CompleteRoom(100000, 30, false);
    f.hub->Room().CompleteRoom(100001, 30, false);
}

// Ten easy challenge rooms a day, so counts up to ten can be played.
void TenChallengeRooms() {
    std::vector<testing::PoolRow> pool;
    for (int i = 0; i < 10; ++i) pool.push_back({110000 + i, "Easy"});
    testing::FillChallengePool(pool);
    testing::FillChallengeLevels({{1, 10, 0, 0}});
}

// The counts are captured by value because the returned function runs long after this call, when
// the test plays its row.
auto Challenge(int completed, int received) {
    return [completed, received](testing::NoticeFixture& f) {
        TenChallengeRooms();
        f.PlayChallenge(completed, received);
    };
}

// Journey sums up two other codes in these rows: it is 1 where Room_Theme_Reward or Room_Challenge
// is 1, and 0 where both are 0. An unclaimed room type reward alone does not raise it.
const std::vector<Row> kRows = {
    {"NewPlayer", {}, {},
     {{Notice::Findout_Unlock, 0, ""}, {Notice::Room_Type_Reward, 0, ""}, {Notice::Room_Theme_Reward, 0, ""},
      {Notice::Room_Challenge, 0, ""}, {Notice::Journey, 0, ""}, {Notice::Gacha_Available, std::nullopt, ""},
      {Notice::Hive_Unlock, std::nullopt, ""}}},
    {"FirstTypeDoneBeforeStart", FirstTypeDone, {},
     {{Notice::Gacha_Available, 1, "1"}, {Notice::Room_Type_Reward, 1, "1"}, {Notice::Room_Theme_Reward, 1, "1"},
      {Notice::Journey, 1, "1"}, {Notice::Room_Challenge, 0, ""}, {Notice::Hive_Unlock, std::nullopt, ""}}},
    {"RoomTypeRewardClaimed", FirstTypeDone, [](auto& f) { f.room().ClaimRoomTypeReward(510010); },
     {{Notice::Room_Type_Reward, 0, ""}, {Notice::Room_Theme_Reward, 1, "1"}}},
    {"LastThemeRewardClaimed", FirstTypeDone, [](auto& f) { f.room().ClaimRoomThemeReward(520010); },
     {{Notice::Room_Theme_Reward, 0, ""}, {Notice::Journey, 0, ""}}},
    {"LastThemeRewardClaimedWithAChallengeGiftOwed",
     [](auto& f) {
         FirstTypeDone(f);
         // The first call builds the function and the second runs it at once. Both rewards are
         // then owed at start-up, and after the theme claim the challenge gift alone keeps Journey
         // at 1.
         Challenge(2, 0)(f);
     },
     [](auto& f) { f.room().ClaimRoomThemeReward(520010); },
     {{Notice::Room_Theme_Reward, 0, ""}, {Notice::Journey, 1, "1"}, {Notice::Room_Challenge, 1, "1"}}},
    {"FiveChallengeRoomsTwoGifts", Challenge(5, 2), {},
     {{Notice::Room_Challenge, 0, ""}, {Notice::Journey, 0, ""}}},
    {"EightChallengeRoomsThreeGifts", Challenge(8, 3), {},
     {{Notice::Room_Challenge, 1, "1"}, {Notice::Journey, 1, "1"}}},
    {"ChallengeRoomCompletedAfterStart", Challenge(1, 0),
     [](auto& f) { f.PlayChallenge(1, 0); },
     {{Notice::Room_Challenge, 1, "1"}, {Notice::Journey, 1, "1"}, {Notice::Wonder_Unlock, 0, ""}}},
    {"FirstDayOfChallengesAllDone", {}, [](auto& f) { f.PlayChallenge(3, 0); },
     {{Notice::Room_Challenge, 1, "1"}, {Notice::Wonder_Unlock, 1, "N"}}},
    {"ChallengeGiftClaimedAfterStart", Challenge(4, 0), [](auto& f) { f.PlayChallenge(0, 1); },
     {{Notice::Room_Challenge, 1, "1"}, {Notice::Journey, 1, "1"}}},
    {"RoomCompletingTheFirstThemeWhileLocked", [](auto& f) { f.room().CompleteRoom(100000, 30, false); },
     [](auto& f) { f.room().CompleteRoom(100001, 30, false); },
     {{Notice::Gacha_Available, 1, "1"}, {Notice::Room_Type_Reward, 1, "1"}, {Notice::Hive_Unlock, 1, "N"},
      {Notice::Room_Theme_Reward, 1, "1"}, {Notice::Journey, 1, "1"}}},
    {"RoomOfAnotherThemeWhileLocked", {}, [](auto& f) { f.room().CompleteRoom(100002, 30, false); },
     {{Notice::Gacha_Available, std::nullopt, ""}, {Notice::Room_Type_Reward, 0, ""},
      {Notice::Hive_Unlock, std::nullopt, ""}}},
    {"FirstRoomOfTheFirstTheme", {}, [](auto& f) { f.room().CompleteRoom(100000, 30, false); },
     {{Notice::Gacha_Available, std::nullopt, ""}, {Notice::Room_Theme_Reward, 0, ""}}},
    {"FreeDrawUsedAfterTheUnlock", FirstTypeDone, [](auto& f) { f.hub->Properties().UseFreeDraw(); },
     {{Notice::Gacha_Available, 0, ""}, {Notice::Shop, 0, ""}}},
    {"FreeDrawUsedWhileLocked", {}, [](auto& f) { f.hub->Properties().UseFreeDraw(); },
     {{Notice::Gacha_Available, std::nullopt, ""}, {Notice::Shop, std::nullopt, ""}}},
    {"DecorationWonFromTheGacha", {}, [](auto& f) { f.hub->Inventory().AddItem("2001", 1, true, true); },
     {{Notice::New_Deco, 1, "N"}}},
    {"DecorationBoughtNotWon", {}, [](auto& f) { f.hub->Inventory().AddItem("2001", 1, true, false); },
     {{Notice::New_Deco, std::nullopt, ""}}},
    {"GachaItemThatIsNoDecoration", {},
     [](auto& f) {
         // Both calls pass the same flags as the won decoration above, so only the item id can
         // keep New_Deco unraised. One id is all digits and the other is not.
         f.hub->Inventory().AddItem("9999", 1, true, true);
         f.hub->Inventory().AddItem("20x1", 1, true, true);
     },
     {{Notice::New_Deco, std::nullopt, ""}}},
    {"MenuOpeningWithoutAds", FirstTypeDone,
     [](auto& f) {
         // The free draw is still unused here, so Shop is 1. Free_Currency must be raised with 0,
         // not left unraised.
         f.notices->NoticeShop();
         f.notices->NoticeCurrency();
     },
     {{Notice::Shop, 1, "1"}, {Notice::Free_Currency, 0, ""}}},
};

// Every badge follows its code as a New notice, made before the hub starts so that it sees every raise.
TEST_P(NoticeTables, PlayerDataAndEventsGiveTheseValuesAndBadges) {
    const Row& row = GetParam();
    std::map<Notice, Badge> badges;
    for (const Outcome& o : row.expected) badges.emplace(o.notice, MakeBadge({o.notice}));
    // The badges start in this frame; without it they would not be listening when Init raises.
    Frame();
    if (row.state) row.state(*this);
    log->Clear();  // the challenge day's first draw raises before the hub starts, as at a real start-up
    notices->Init();
    if (row.event) row.event(*this);

    for (const Outcome& o : row.expected) {
        SCOPED_TRACE(CellConverter::KeyText(o.notice));
        EXPECT_EQ(notices->CachedValue(o.notice), o.value);
        const Badge& badge = badges.at(o.notice);
        EXPECT_EQ(badge.Shown(), !o.badge.empty());
        // The text is read only while it is shown, so a hidden badge compares as the empty string.
        EXPECT_EQ(badge.TextShown() ? badge.Text() : std::string(), o.badge);
    }
    // The log was cleared just before Init, so this covers start-up and the event but not the
    // state function.
    EXPECT_FALSE(Logged("Notice Manager not init yet"));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which binds the name of a new row.
INSTANTIATE_TEST_SUITE_P(Notice, NoticeTables, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmo
