// The Theme tab: its list made once, each item's looks by progress and sticker, the claim of a completed
// theme from the item or its box, and the visit of any other.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuThemeItem.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"

namespace velmo::testing {
namespace {

using State = UIRewardBox::State;

// Walks the Theme tab from its list to a claimed reward or a scene change, on progress that each
// test prepares first. Themes, completed rooms and theme bundles are set up before the tab is
// shown, then an item is found by its theme id and tapped, either on itself or on its box.
// Depending on the theme's status the tap ends in the reward dialog, or in a visit that the
// fixture records in its list of scene changes. Frames are run after each step, because the list,
// the dialog and the visit finish later than the call that starts them.
class ThemeTab : public MenuCardsFixture {
protected:
    void ShowThemeTab() {
        tabs()->OnThemeTabClick();
        Frames(3);
    }
    // Inactive items are skipped, so a hidden one that still carries the id is not returned. Null
    // when no item on show has that theme.
    UIMainMenuThemeItem* Item(int themeId) {
        for (auto* item : host::GameObject::FindObjectsOfType<UIMainMenuThemeItem>())
            if (item->gameObject()->activeInHierarchy() && item->RoomThemeId == themeId) return item;
        return nullptr;
    }
    // Null when the popup found is not a reward dialog. Callers use the result unchecked, so the
    // dialog must already have been opened.
    UIRewardDlg* reward() { return dynamic_cast<UIRewardDlg*>(popupManager()->GetPopup("Reward")); }
    // Writes the bundle a visit loads: an atlas and a map text, both named after the id. For
    // 520011 the map reads "map of 520011", which the visit test later finds in the scene's
    // parameter.
    void WriteTheme(int themeId) {
        const std::string name = std::to_string(themeId);
        AtlasFixture::WriteFolder(bundles / "Android" / (name + ".bundle"), name, name, {name}, {name},
                                  {{name, "map of " + name}});
    }
};

TEST_F(ThemeTab, ListsEveryThemeInTableOrderOnceAndKeepsItsPlaceWhenShownAgain) {
    std::string table;
    std::vector<int> ids;
    // Ten ids from 520019 down to 520010, so a list sorted by id would differ from one kept in
    // table order.
    for (int id = 520019; id >= 520010; --id) {  // not in id order
        table += std::to_string(id) + "\tT\t1_10\tNone\tPink\t200010\n";
        ids.push_back(id);
    }
    UseThemes(table);
    ShowThemeTab();
    EXPECT_EQ(themeTab()->AllThemeIds(), ids);
    host::LoopListView* list = themeTab()->Scroll();
    EXPECT_EQ(list->itemCount(), 10);
    // A non-zero offset makes a rebuilt or reset list visible: it would come back at another place
    // than 30.
    list->SetScrollOffset(30);
    tabs()->OnRoomTabClick();
    ShowThemeTab();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 30);
    EXPECT_EQ(themeTab()->AllThemeIds(), ids);
    EXPECT_FALSE(tab()->gameObject()->activeSelf());
}

TEST_F(ThemeTab, AnEmptyThemeTableGivesAnEmptyListWithALine) {
    UseThemes("");
    ShowThemeTab();
    EXPECT_TRUE(themeTab()->AllThemeIds().empty());
    EXPECT_TRUE(Logged("Can't load any room theme !!!"));
}

// The first fields are the progress to set up, and those from the palette on are the looks
// expected from it.
struct ThemeItemCase {
    const char* name;
    std::vector<int> completed;
    bool claimed;
    int theme;
    MainColorType palette;
    const char* percent;
    bool blackWhite;
    State box;
    bool special;
    bool event;
};

// ThemeTab already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class ThemeItemLooks : public ThemeTab, public ::testing::WithParamInterface<ThemeItemCase> {};

TEST_P(ThemeItemLooks, FollowProgressStatusAndSticker) {
    const ThemeItemCase& c = GetParam();
    CompleteRooms(c.completed);
    // Claimed directly on the room data, without the dialog, and after the rooms are completed.
    // The tab is shown only once the progress is final.
    if (c.claimed) room().ClaimRoomThemeReward(c.theme);
    ShowThemeTab();
    UIMainMenuThemeItem* item = Item(c.theme);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Background()->color(), UIMainMenuColor::Find(RoomViewBuilder::Palettes(), c.palette)->MainBgColor);
    EXPECT_EQ(item->Meter()->GetComponentInChildren<host::Text>()->text(), c.percent);
    EXPECT_EQ(item->Preview()->Image()->material().effect() == host::Material::Effect::BlackAndWhite, c.blackWhite);
    EXPECT_EQ(item->RewardBox()->state(), c.box);
    EXPECT_EQ(item->SpecialSticker()->Visible(), c.special);
    EXPECT_EQ(item->EventSticker()->Visible(), c.event);
}

// Theme 520010 has two rooms, so one done gives 50% and both give 100%. The first room turns the
// item from grey and black-and-white to yellow and coloured. Claiming changes the box alone, from
// ReadyToOpen to Opened. The stickers differ by theme, not by progress. The names become part of
// the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    ThemeTab, ThemeItemLooks,
    ::testing::Values(
        ThemeItemCase{"NothingDone", {}, false, 520010, MainColorType::Grey, "0%", true, State::Preview, true, false},
        ThemeItemCase{"ARoomDone", {100000}, false, 520010, MainColorType::Yellow, "50%", false, State::Preview, true,
                      false},
        ThemeItemCase{"Completed", {100000, 100001}, false, 520010, MainColorType::Yellow, "100%", false,
                      State::ReadyToOpen, true, false},
        ThemeItemCase{"Claimed", {100000, 100001}, true, 520010, MainColorType::Yellow, "100%", false, State::Opened,
                      true, false},
        ThemeItemCase{"LockedWithAnEventSticker", {}, false, 520011, MainColorType::Grey, "0%", true, State::Preview,
                      false, true},
        ThemeItemCase{"NoSticker", {}, false, 520012, MainColorType::Grey, "0%", true, State::Preview, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeTab, ACompletedThemeIsClaimedFromTheItemThenTheItemVisits) {
    CompleteRooms({100000, 100001, 100002, 100003});
    // Needed for the second tap only; the first one claims and loads no scene.
    WriteTheme(520011);
    ShowThemeTab();
    UIMainMenuThemeItem* item = Item(520011);
    ASSERT_TRUE(item);
    item->OnClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 1u);
    EXPECT_EQ(ShownRewards()[0]->Type, UIRewardDlg::ViewType::Claim);
    EXPECT_EQ(ShownRewards()[0]->AnalyticSource, "CompeleteRoomTheme");
    reward()->OnButtonClaimClick();
    Run(2);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520011), RoomThemeStatus::GotReward);
    EXPECT_EQ(item->RewardBox()->state(), State::Opened);
    // The closed-claim test below sees just the first of these events, so the second one belongs
    // to the claim.
    EXPECT_EQ(Events(), (std::vector<std::string>{"open_theme", "complete_theme"}));
    EXPECT_EQ(Calls("Openforum"), 0) << "no rating request from the theme tab";
    // Claiming must not also start the visit; that takes a tap of its own.
    EXPECT_TRUE(changes.empty());

    item->OnClick();
    Run();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_theme");
    // The pointer form of any_cast returns null on a wrong type instead of throwing, so the
    // assertion below can report it.
    const auto* param = std::any_cast<UISceneTheme::Param>(&changes[0].param);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->RoomThemeId, 520011);
    EXPECT_EQ(param->MapThemeJson, "map of 520011");
}

TEST_F(ThemeTab, TheBoxClaimsACompletedThemeAndPreviewsAClaimedOne) {
    CompleteRooms({100000, 100001});
    ShowThemeTab();
    UIMainMenuThemeItem* item = Item(520010);
    ASSERT_TRUE(item);
    item->RewardBox()->OnRewardBoxClick();
    Run(2);
    reward()->OnButtonClaimClick();
    Run(2);
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::GotReward);
    // The same box now opens a preview, because the claim has changed the theme's status. It is
    // the second dialog, hence index 1.
    item->RewardBox()->OnRewardBoxClick();
    Run(2);
    ASSERT_EQ(ShownRewards().size(), 2u);
    EXPECT_EQ(ShownRewards()[1]->Type, UIRewardDlg::ViewType::Preview);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ThemeTab, AClaimClosedWithoutTheGrantRecordsNothing) {
    CompleteRooms({100000, 100001});
    ShowThemeTab();
    Item(520010)->OnClick();
    Run(2);
    reward()->OnButtonCloseClick();
    Run(2);
    // The status stays Completed, so the reward can still be claimed later.
    EXPECT_EQ(room().GetStatusOfRoomTheme(520010), RoomThemeStatus::Completed);
    EXPECT_EQ(Events(), std::vector<std::string>{"open_theme"});
}

TEST_F(ThemeTab, AVisitWithoutTheThemesAtlasStaysWithALineAndIgnoresNoLaterTap) {
    ShowThemeTab();
    UIMainMenuThemeItem* item = Item(520010);
    ASSERT_TRUE(item);
    // No bundle was written for this theme, so loading its atlas fails and the visit ends before
    // any scene change.
    item->OnClick();
    Run();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("Cannot load atlas for theme 520010"));
    // The visiting mark must be released after the failure, or later taps would be ignored as if a
    // visit were still running.
    EXPECT_FALSE(themeTab()->IsVisiting());
}

TEST_F(ThemeTab, ASecondTapDuringAVisitStartsNoSecondChange) {
    // With the bundle present the first visit succeeds, so a count of one means the second tap was
    // dropped, not that both failed.
    WriteTheme(520010);
    ShowThemeTab();
    UIMainMenuThemeItem* item = Item(520010);
    item->OnClick();
    // No frame runs between the taps, so the second one arrives while the first visit is still
    // under way.
    item->OnClick();
    Run();
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace velmo::testing
