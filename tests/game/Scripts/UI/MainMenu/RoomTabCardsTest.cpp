// The Room tab's theme cards and room cards over a two-theme room table (and a third theme without
// rooms): looks by progress, the lock rule, expanding, the tab's choice of card, the reward box's claim
// and the visit.

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"
#include "tests/support/Contrast.h"

namespace velmo::testing {
namespace {

using State = UIRewardBox::State;

class RoomTabCards : public MenuCardsFixture {
protected:
    // The cast gives null for a popup of another type as well, so the tests call this only after a
    // box click has opened the dialog.
    UIRewardDlg* reward() { return dynamic_cast<UIRewardDlg*>(popupManager()->GetPopup("Reward")); }
    host::Color Background(UIMainMenuRoomTypeItem* card) {
        // The lookup goes by the child's name, so renaming "Background" in the card template
        // breaks it.
        return card->gameObject()->transform()->Find("Background")->gameObject()->GetComponent<host::Image>()->color();
    }
    static host::Color PaletteBg(MainColorType type) {
        // Expected colours come from the builder's own list, so a palette may be retuned without
        // touching the tests. The type has to be in that list, as the result is used unchecked.
        return UIMainMenuColor::Find(RoomViewBuilder::Palettes(), type)->MainBgColor;
    }
    void ShowWithTarget(int roomId) {
        // The target goes into the scene param before the tab is shown, because showing is when
        // the tab picks the theme to open.
        scenes->SetParam(UISceneMenu::Param(UISceneMenu::MenuTab::Room, roomId));
        ShowRoomTab();
    }
    std::vector<int> Expanded() const {
        // Reads the theme table rather than the cards, so a theme without a card on screen counts
        // too. The ids come out in table order, which the expected lists rely on.
        std::vector<int> ids;
        for (const UIRoomTab::RoomTypeData& data : *themes)
            if (data.IsExpand) ids.push_back(data.RoomThemeRecord->Id);
        return ids;
    }
};

struct ThemeCardCase {
    const char* name;
    std::vector<int> completed;
    int theme;
    bool locked;
    MainColorType palette;
    const char* percent;
    // Follows progress and not the lock: the preview is black and white at 0% and gets its colours
    // with the first completed room, even in a locked theme.
    bool blackWhite;
    bool visit;
    State box;
};

class ThemeCardLooks : public RoomTabCards, public ::testing::WithParamInterface<ThemeCardCase> {};

TEST_P(ThemeCardLooks, FollowTheThemesProgress) {
    const ThemeCardCase& c = GetParam();
    // Progress is written before the tab is shown, so that the card is set up from it.
    CompleteRooms(c.completed);
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(c.theme);
    ASSERT_TRUE(card);
    const std::string name = LingoLocalizationManager::GetString(std::to_string(c.theme),
                                                                 LocalizationCategory::ConfigRoomThemeName);
    EXPECT_EQ(card->gameObject()->name(), "Theme: " + name);
    EXPECT_EQ(card->ThemeNameLabel()->text(), name);
    EXPECT_EQ(card->IsChapterLocked(), c.locked);
    EXPECT_EQ(card->BlockNotice()->activeSelf(), c.locked);
    // While the theme is locked the background is Grey, but MainColor() below still carries the
    // theme's configured colour. The two are checked apart so that locking a card does not
    // overwrite its own colour.
    EXPECT_EQ(Background(card), PaletteBg(c.palette));
    EXPECT_EQ(card->MainColor().ColorType, ConfigManager::ConfigRoomTheme().GetById(c.theme)->MainColor);
    EXPECT_EQ(card->LockedColor().ColorType, MainColorType::Grey);
    EXPECT_EQ(card->Meter()->GetComponentInChildren<host::Text>()->text(), c.percent);
    EXPECT_EQ(card->ThemeReview()->Image()->material().effect() == host::Material::Effect::BlackAndWhite,
              c.blackWhite);
    EXPECT_EQ(card->VisitButton()->activeSelf(), c.visit);
    EXPECT_EQ(card->RewardBox()->state(), c.box);
}

// Rooms 100000 and 100001 belong to 520010, 100002 and 100003 to 520011, so one room is worth 50%.
// A theme opens when the one before it is complete: with {100000, 100001} done, 520011 turns from
// Grey to Cyan at 0%. Its own progress does not unlock it: with only 100002 done it shows 50% and
// stays locked.
INSTANTIATE_TEST_SUITE_P(
    RoomTabCards, ThemeCardLooks,
    ::testing::Values(
        ThemeCardCase{"FirstThemeFresh", {}, 520010, false, MainColorType::Yellow, "0%", true, false, State::Preview},
        ThemeCardCase{"SecondThemeLocked", {}, 520011, true, MainColorType::Grey, "0%", true, false, State::Preview},
        ThemeCardCase{"HalfDone", {100000}, 520010, false, MainColorType::Yellow, "50%", false, false, State::Preview},
        ThemeCardCase{"AllDone", {100000, 100001}, 520010, false, MainColorType::Yellow, "100%", false, true,
                      State::ReadyToOpen},
        ThemeCardCase{"NextThemeOpens", {100000, 100001}, 520011, false, MainColorType::Cyan, "0%", true, false,
                      State::Preview},
        ThemeCardCase{"RoomDoneInALockedTheme", {100002}, 520011, true, MainColorType::Grey, "50%", false, false,
                      State::Preview}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTabCards, APaletteTheCardLacksKeepsItsColoursWithALine) {
    CompleteRooms({100000});
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520010);
    ASSERT_TRUE(card);
    // Taken after the first setup, so it is the Yellow background that has to survive the second
    // one.
    const host::Color before = Background(card);
    card->SetMainColors({UIMainMenuColor{}});  // Grey only: no Yellow
    card->Setup(card->RoomTypeData());
    EXPECT_EQ(Background(card), before);
    // The 2 in the line is the colour type the card looked for, Yellow for this theme.
    EXPECT_TRUE(Logged("No palette 2 for theme 520010"));
}

TEST_F(RoomTabCards, TheExpandHeightCountsRowsOfTwo) {
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520010);
    ASSERT_TRUE(card);
    const int pad = RoomViewBuilder::kRoomPadding, row = RoomViewBuilder::kRoomRowHeight;
    // Rooms sit two to a row and an odd one takes a row of its own: 3 rooms need 2 rows, 5 need 3.
    // The padding is added once, whatever the number of rows, and not at all for 0 or a negative
    // count.
    for (auto [count, height] : {std::pair{-1, 0}, {0, 0}, {1, pad + row}, {2, pad + row}, {3, pad + 2 * row},
                                 {5, pad + 3 * row}})
        EXPECT_EQ(card->GetExpandHeight(count), height) << count;
}

TEST_F(RoomTabCards, ExpandingGrowsTheCardShowsItsRoomsAndFlipsTheArrow) {
    CompleteRooms({100000, 100001});  // 520010 done: the tab opens the second theme
    ShowRoomTab();
    UIMainMenuRoomTypeItem* first = Card(520010);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->RoomTypeData()->IsExpand);
    EXPECT_FALSE(first->ExpandArea()->activeSelf());
    EXPECT_FLOAT_EQ(first->Rect()->rect().height, RoomViewBuilder::kCardHeight);
    EXPECT_EQ(first->RoomCardCount(), 0) << "a closed card builds its rooms when it first opens";
    first->OnExpandClick();
    Frames(2);
    EXPECT_TRUE(first->RoomTypeData()->IsExpand);
    EXPECT_TRUE(first->ExpandArea()->activeSelf());
    // Two rooms fill one row, so the card grows by one padding and one row height.
    EXPECT_FLOAT_EQ(first->Rect()->rect().height, RoomViewBuilder::kCardHeight + first->GetExpandHeight(2));
    // The arrow is flipped by a negative y scale, not by a rotation.
    EXPECT_EQ(first->ExpandArrow()->localScale(), (host::Vector3{1, -1, 1}));
    EXPECT_EQ(first->RoomCardCount(), 2);
    // 520011 was opened by the tab and 520010 by the tap, so opening a card by hand does not close
    // the others.
    EXPECT_EQ(Expanded(), (std::vector<int>{520010, 520011})) << "other cards keep their state";
    first->OnExpandClick();
    Frames(2);
    EXPECT_FLOAT_EQ(first->Rect()->rect().height, RoomViewBuilder::kCardHeight);
    EXPECT_EQ(first->ExpandArrow()->localScale(), (host::Vector3{1, 1, 1}));

    // Showing the tab again leaves one card open.
    first->OnExpandClick();
    // The tap just above left two themes open. A single id afterwards shows that the tab closes
    // what the player opened and keeps only its own choice, the lowest unfinished theme.
    ShowRoomTab();
    EXPECT_EQ(Expanded(), std::vector<int>{520011});
}

TEST_F(RoomTabCards, AThemeWithoutRoomsStaysAtTheCollapsedHeight) {
    CompleteRooms({100000, 100001, 100002, 100003});
    ShowRoomTab();
    host::LoopListView* list = tab()->Scroll();
    // Item 2 is 520012, brought into the list's view before its card is looked up.
    list->MovePanelToItemIndex(2, 0);
    Frames(2);
    UIMainMenuRoomTypeItem* empty = Card(520012);
    ASSERT_TRUE(empty);
    empty->OnExpandClick();
    Frames(2);
    // The height is the same whether the card is open or closed: GetExpandHeight gives 0 for no
    // rooms, without even the padding.
    EXPECT_FLOAT_EQ(empty->Rect()->rect().height, RoomViewBuilder::kCardHeight);
    // A reused theme card may still hold room cards, so the count itself may be above zero. What
    // matters is that none of them is active.
    for (int i = 0; i < empty->RoomCardCount(); ++i)
        EXPECT_FALSE(empty->GetRoomByIndex(i)->gameObject()->activeSelf()) << "cards of the theme shown before";
}

TEST_F(RoomTabCards, TheTargetRoomsThemeOpensAtTheTopOnceThenTheLowestUnfinishedOne) {
    // Nothing is completed, so 520011 is still locked and 520010 is the lowest unfinished theme.
    // The target's theme is opened all the same.
    ShowWithTarget(100003);
    EXPECT_EQ(Expanded(), std::vector<int>{520011});
    EXPECT_EQ(tab()->Scroll()->firstShownItemIndex(), 1);
    // The param kept by the scene manager is set back to 0, so the next showing falls back to the
    // usual choice, 520010.
    EXPECT_EQ(std::any_cast<UISceneMenu::Param>(scenes->Param()).TargetRoomTypeId, 0) << "a target serves once";
    ShowRoomTab();
    EXPECT_EQ(Expanded(), std::vector<int>{520010});
    EXPECT_EQ(tab()->Scroll()->firstShownItemIndex(), 0);
}

TEST_F(RoomTabCards, AnUnknownTargetOpensTheLowestUnfinishedTheme) {
    CompleteRooms({100000, 100001});
    ShowWithTarget(999999);
    // 999999 belongs to no theme, and 520010 is complete, which leaves 520011.
    EXPECT_EQ(Expanded(), std::vector<int>{520011});
}

TEST_F(RoomTabCards, WhenNoThemeIsUnfinishedNothingOpens) {
    // Only the two themes with rooms (one without rooms would never be finished).
    UseThemes("520010\tFirst\t1_500\tNone\tYellow\t200010\n520011\tSecond\t1_800\tNone\tCyan\t200010\n");
    CompleteRooms({100000, 100001, 100002, 100003});
    // Only one of the two rewards is claimed, so both finished states are covered: 520010 is
    // GotReward and 520011 is Completed, and neither counts as unfinished.
    room().ClaimRoomThemeReward(520010);
    ShowRoomTab();
    // front() on an empty list would be undefined, but the streamed part is evaluated only when
    // the assertion fails, and then the list has an element.
    ASSERT_TRUE(Expanded().empty()) << Expanded().front();
    // The second showing starts from the flags the first one left, and must not open anything
    // either.
    ShowRoomTab();
    EXPECT_TRUE(Expanded().empty());
    EXPECT_EQ(tab()->Scroll()->firstShownItemIndex(), 0);
}

struct RoomCardCase {
    const char* name;
    std::vector<int> completed;
    int roomId;
    // Kept apart from tapStarts because the look and the tap follow different rules: a completed
    // room can look completed and still refuse the tap.
    bool completedLook;
    bool lockSign;
    host::Color title;
    bool tapStarts;  // else the tap shows the locked alert
};

// The card template's name colours on its dark title band.
const host::Color kDone{0xFF / 255.0f, 0xD5 / 255.0f, 0x4F / 255.0f, 1};
const host::Color kOpen{1, 1, 1, 1};
const host::Color kLocked{0xC8 / 255.0f, 0xBC / 255.0f, 0xB2 / 255.0f, 1};

class RoomCardRule : public RoomTabCards, public ::testing::WithParamInterface<RoomCardCase> {};

TEST_P(RoomCardRule, LooksAndTapFollowTheRoomBeforeItAndTheTheme) {
    const RoomCardCase& c = GetParam();
    // Every room gets a bundle, so a failed load cannot be the reason why a tap goes unanswered.
    for (int id : {100000, 100001, 100002, 100003}) WriteRoom(id);
    CompleteRooms(c.completed);
    // With no energy an open, unplayed room ends at the shop instead of changing the scene, which
    // gives the test something simple to look for.
    SetEnergy(0);
    ShowRoomTab();
    UIMainMenuRoomItem* card = OpenRoomCard(c.roomId);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->IsCompleted(), c.completedLook);
    EXPECT_EQ(card->LockSign()->activeSelf(), c.lockSign);
    EXPECT_EQ(card->RoomNameLabel()->color(), c.title);
    // The band is found by its path in the card template, so moving or renaming a part of that
    // path fails the assertion below.
    const auto* band = card->transform()->Find("Outline/Inner/TitleBackground");
    ASSERT_TRUE(band);
    EXPECT_GE(host::testing::ContrastRatio(c.title, band->GetComponent<host::Image>()->color()), 4.5)
        << "the name reads on its band";
    card->OnClick();
    Run();
    const bool alerted = !Alerts().empty();
    EXPECT_EQ(alerted, !c.tapStarts);
    if (alerted) {
        EXPECT_EQ(Alerts().front(), "Error: " + LingoLocalizationManager::GetString("txtCompletedPreviousTheme",
                                                                                      LocalizationCategory::MessagePopup));
    }
    // An open room was handed on: with no energy, or completed, one popup answers.
    const bool answered = shop() != nullptr || popupManager()->GetPopup("RoomResult") != nullptr;
    // The shop answers for an unplayed room and the result popup for a completed one. A refused
    // tap must bring up neither, only the alert.
    EXPECT_EQ(answered, c.tapStarts);
}

// The tap depends on the room just before, across the border between themes: 100002 waits for
// 100001. The lock sign shows only on a room that is neither open nor completed. So 100003,
// completed while 100002 is not, has the completed colour and no lock, yet its tap brings the
// alert.
INSTANTIATE_TEST_SUITE_P(
    RoomTabCards, RoomCardRule,
    ::testing::Values(RoomCardCase{"FirstRoomAlwaysOpen", {}, 100000, false, false, kOpen, true},
                      RoomCardCase{"PreviousNotDone", {}, 100001, false, true, kLocked, false},
                      RoomCardCase{"PreviousDone", {100000}, 100001, false, false, kOpen, true},
                      RoomCardCase{"Completed", {100000}, 100000, true, false, kDone, true},
                      RoomCardCase{"FirstOfALockedTheme", {100000}, 100002, false, true, kLocked, false},
                      RoomCardCase{"FirstOfAnOpenThemeWaitsForTheLastOfThePrevious", {100000, 100001}, 100002,
                                   false, false, kOpen, true},
                      RoomCardCase{"CompletedButPreviousNot", {100000, 100001, 100003}, 100003, true, false, kDone,
                                   false},
                      RoomCardCase{"CompletedInALockedTheme", {100002}, 100002, true, false, kDone, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTabCards, ARoomCardOfAnUnknownRoomIsInertWithOneLine) {
    ShowRoomTab();
    UIMainMenuRoomItem* card = OpenRoomCard(100000);
    ASSERT_TRUE(card);
    // Cleared so that the count at the end covers only the unknown room.
    log->Clear();
    // The card has just shown room 100000, so a name left over from it would be seen.
    card->Setup(999999);
    EXPECT_FALSE(card->RoomRecord());
    EXPECT_EQ(card->RoomNameLabel()->text(), "") << "nothing of the room shown before";
    card->OnClick();
    // Goes straight to the tab as well, because SelectRoom must cope with a card without a record
    // even when the card's own click is not in between.
    tab()->SelectRoom(card);
    Run();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(shop(), nullptr);
    EXPECT_TRUE(Alerts().empty());
    int lines = 0;
    // Counts the lines that begin with the text, each match adding 1. The setup, the click and the
    // selection all meet the missing room, but together they may log only one line.
    for (const std::string& line : log->Texts(host::LogType::Error)) lines += line.find("Room config null! ") == 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(RoomTabCards, ACompletedThemesBoxClaimsAndRecordsOnlyAGrantThatWentThrough) {
    CompleteRooms({100000, 100001});
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520010);
    ASSERT_TRUE(card);
    // Brings the balance to INT_MAX - 10 whatever it was before. The difference is computed first,
    // so this sum itself does not overflow.
    hub->Properties().AddCoin(INT_MAX - hub->Properties().Coin() - 10, "Test");  // 500 more would overflow
    card->RewardBox()->OnRewardBoxClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    const UIRewardDlg::Param& claim = *ShownRewards().back();
    EXPECT_EQ(claim.Type, UIRewardDlg::ViewType::Claim);
    EXPECT_EQ(claim.Title, LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE));
    EXPECT_EQ(claim.AnalyticSource, "CompeleteRoomTheme");
    ASSERT_EQ(claim.ListItems.size(), 2u);
    EXPECT_EQ(claim.ListItems[0].Count, 500);
    reward()->OnButtonClaimClick();
    Run(2);
    // The status has to stay Completed, or the player would lose the reward. The box stays ready,
    // and the second half of the test claims from it again.
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::Completed) << "refused: nothing recorded";
    EXPECT_EQ(card->RewardBox()->state(), State::ReadyToOpen);

    // Emptying the purse makes room for the 500 and lets the final balance be checked as exactly
    // 500.
    hub->Properties().SubtractCoin(hub->Properties().Coin(), "Test");
    card->RewardBox()->OnRewardBoxClick();
    Run(2);
    reward()->OnButtonClaimClick();
    Run(2);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::GotReward);
    EXPECT_EQ(hub->Properties().Coin(), 500);
    EXPECT_EQ(card->RewardBox()->state(), State::Opened);
    // One event after two attempts: the refused claim sent none.
    EXPECT_EQ(Events(), std::vector<std::string>{"complete_theme"});
    EXPECT_EQ(Calls("Openforum"), 0) << "the first theme sits at an even row";
}

TEST_F(RoomTabCards, TheRatingRequestOpensTheForumOnOddRowsUntilThePlayerRated) {
    CompleteRooms({100000, 100001, 100002, 100003});
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520011);
    ASSERT_TRUE(card);
    // The card shows 520011, but the id passed in decides. 520010 and 520012 are at rows 0 and 2,
    // so neither opens the forum, while 520011 at row 1 does.
    card->VeySDKOpenIOSRating(520010);
    card->VeySDKOpenIOSRating(520012);
    EXPECT_EQ(Calls("Openforum"), 0);
    card->VeySDKOpenIOSRating(520011);
    EXPECT_EQ(Calls("Openforum"), 1);
    card->ShowPopupRateUs(520010);
    Run(2);
    EXPECT_EQ(popupManager()->GetPopup("RateUs"), nullptr);
    host::PlayerPrefs::SetInt(QLXDefine::KeyRateUs, 1);
    // The same id that opened the forum before. The count stays at 1 because the stored key now
    // says that the player has rated.
    card->VeySDKOpenIOSRating(520011);
    EXPECT_EQ(Calls("Openforum"), 1);
}

TEST_F(RoomTabCards, TheClaimOfTheSecondThemeAsksForTheRating) {
    CompleteRooms({100000, 100001, 100002, 100003});
    // Claimed directly and not through the dialog, so the one forum call expected below can come
    // only from the claim of 520011.
    room().ClaimRoomThemeReward(520010);
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520011);
    ASSERT_TRUE(card);
    card->RewardBox()->OnRewardBoxClick();
    Run(2);
    reward()->OnButtonClaimClick();
    Run(2);
    EXPECT_EQ(Calls("Openforum"), 1);
}

TEST_F(RoomTabCards, AClaimReachesACardThatNowShowsAnotherThemeWithoutSettingItUp) {
    CompleteRooms({100000, 100001});
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520010);
    ASSERT_TRUE(card);
    card->RewardBox()->OnRewardBoxClick();
    Run(2);
    // Done between opening the dialog and claiming, so the claim returns to a card that has moved
    // on.
    card->Setup(&(*themes)[2]);  // the list handed the card to the third theme meanwhile
    reward()->OnButtonClaimClick();
    Run(2);
    // The reward is recorded for the theme whose box was tapped, while the card goes on showing
    // 520012. Setting the card up again from the claim would put the old theme, or its opened box,
    // under the new name.
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::GotReward);
    EXPECT_EQ(card->ThemeId(), 520012);
    EXPECT_EQ(card->RewardBox()->state(), State::Preview);
}

TEST_F(RoomTabCards, AnUnfinishedThemesBoxPreviewsTheReward) {
    ShowRoomTab();
    Card(520010)->RewardBox()->OnRewardBoxClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    // The same tap that claims on a finished theme only previews here. The two items are listed in
    // both cases.
    EXPECT_EQ(ShownRewards()[0]->Type, UIRewardDlg::ViewType::Preview);
    EXPECT_EQ(ShownRewards()[0]->Title,
              LingoLocalizationManager::GetString("txtThemeReward", LocalizationCategory::RewardPopup));
    EXPECT_EQ(ShownRewards()[0]->ListItems.size(), 2u);
}

TEST_F(RoomTabCards, AVisitLoadsTheThemeAndGoesOnceOrStaysWithALine) {
    CompleteRooms({100000, 100001});
    // The map text is stored under the theme's id, and the visit has to deliver it unchanged as
    // MapThemeJson. The bundle must be in place before the tap that loads it.
    AtlasFixture::WriteFolder(bundles / "Android" / "520010.bundle", "520010", "520010", {"520010"}, {"520010"},
                              {{"520010", R"({"0":[]})"}});
    ShowRoomTab();
    UIMainMenuRoomTypeItem* card = Card(520010);
    ASSERT_TRUE(card);
    card->OnVisitClick();
    // Comes before Run, while the first visit is still under way, so it must not add a second
    // scene change.
    card->OnVisitClick();
    Run();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_theme");
    // Given a pointer, any_cast returns null for another type instead of throwing, so the
    // assertion can report it.
    const auto* param = std::any_cast<UISceneTheme::Param>(&changes[0].param);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->RoomThemeId, 520010);
    EXPECT_EQ(param->MapThemeJson, R"({"0":[]})");

    // No bundle for the second theme: one line, and the next tap tries again.
    UIMainMenuRoomTypeItem* second = Card(520011);
    ASSERT_TRUE(second);
    second->OnVisitClick();
    Run();
    // Still the one change of the first visit.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(Logged("Cannot load atlas for theme 520011"));
    // A flag left set after the failed load would make the card ignore every later tap.
    EXPECT_FALSE(second->IsVisiting());
}


// Every shown text of every card (theme card or room card, the nearest above it) with its box on screen.
struct CardText {
    // Serves as the key for pairing: only texts with the same card are compared.
    const host::Transform* card = nullptr;
    const host::Text* text = nullptr;
    // In world coordinates, so texts with different parents can be compared directly.
    host::Rect rect;
};

std::vector<CardText> CardTexts(host::Transform* root) {
    std::vector<CardText> out;
    for (const host::Text* text : root->gameObject()->GetComponentsInChildren<host::Text>()) {
        // An empty text still has a box, which could report an overlap that nobody sees.
        if (text->text().empty()) continue;
        const host::Transform* card = nullptr;
        // Stops at the first card on the way up. Room cards lie inside theme cards, so without
        // that a room's texts would be counted to the theme card around it.
        for (const host::Transform* t = text->transform(); t && !card; t = t->parent())
            if (t->gameObject()->GetComponent<UIMainMenuRoomItem>() || t->gameObject()->GetComponent<UIMainMenuRoomTypeItem>())
                card = t;
        if (!card) continue;
        const auto corners = static_cast<const host::RectTransform*>(text->transform())->GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, which is enough for the position and size of an
        // upright box.
        out.push_back({card, text, host::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y)});
    }
    return out;
}

TEST_F(RoomTabCards, NoTwoTextsOfACardOverlapInAnyStateAndThemeNamesReadOnTheirBands) {
    for (int id : {100000, 100001, 100002, 100003}) WriteRoom(id);
    // Nothing done (the second theme locked), one room done, the whole first theme done.
    for (const std::vector<int>& done : {std::vector<int>{}, {100000}, {100000, 100001}}) {
        // Names the failing pass by its number of completed rooms. The passes only add rooms, so
        // they can follow each other on one fixture without progress being cleared.
        SCOPED_TRACE(done.size());
        CompleteRooms(done);
        ShowRoomTab();
        // One room from each theme, so that the room cards of both are open and measured.
        for (int room : {100000, 100002}) OpenRoomCard(room);
        Run();
        const std::vector<CardText> texts = CardTexts(tab()->transform());
        // Guards the loop below, which would pass without comparing anything if no texts were
        // found.
        EXPECT_GT(texts.size(), 6u);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i].card != texts[j].card) continue;
                const host::Rect& a = texts[i].rect;
                const host::Rect& b = texts[j].rect;
                // A gap along one axis is enough. Half a unit of overlap is tolerated for
                // rounding, so a right edge at 100.4 and a left edge at 100 still count as apart.
                const bool apart = a.xMax() <= b.xMin() + 0.5f || b.xMax() <= a.xMin() + 0.5f ||
                                   a.yMax() <= b.yMin() + 0.5f || b.yMax() <= a.yMin() + 0.5f;
                EXPECT_TRUE(apart) << texts[i].text->text() << " over " << texts[j].text->text();
            }
    }
    // Goes through the palettes themselves and not the cards, so colours that no theme in the
    // table uses are checked too.
    for (const UIMainMenuColor& palette : RoomViewBuilder::Palettes())
        EXPECT_GE(host::testing::ContrastRatio({1, 1, 1, 1}, palette.PatternFgColor_0), 4.5)
            << "the white theme name on the title band of palette " << static_cast<int>(palette.ColorType);
}

}  // namespace
}  // namespace velmo::testing
