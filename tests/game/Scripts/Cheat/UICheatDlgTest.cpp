/*
 * Runs the cheat dialog's button handlers against real player parts, with input fields that the
 * tests fill in. A handler reads its field, changes the room, wonder or tutorial progress and logs
 * a line, and the tests check both the log and the progress. Some of them restart the game and
 * load the parts again, to show that the change reached the save and not just memory.
 */
#include "game/Scripts/Cheat/UICheatDlg.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/Scripts/Cheat/CheatSetting.h"
#include "game/Scripts/Network/Controllers/PlayerFindout.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Controllers/PlayerTutorial.h"
#include "game/Scripts/Network/Controllers/PlayerWonder.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/InputField.h"
#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace velmo::testing {
namespace {

class UICheatDlgTest : public ProgressFixture {
protected:
    // The wonder table is filled before the parts are loaded, the same order that the restart in a
    // later test follows. The four fields are bound last, and the tests reach them again through
    // Bound().
    UICheatDlgTest() {
        FillWonders({600001});
        for (PlayerPart* part : std::vector<PlayerPart*>{&hub->Properties(), &hub->Inventory(), &hub->Room(),
                                                         &hub->Wonder(), &hub->Findout(), &hub->Tutorial()})
            Load(*part);
        host::GameObject* go = host::GameObject::Create("Cheat");
        dlg = go->AddComponent<UICheatDlg>();
        UICheatDlg::Widgets w;
        w._ipfResources = Field("Resources");
        w._ipfRoomIds = Field("RoomIds");
        w._ipfCompleteRoomTime = Field("Time");
        w._ipfLevel = Field("Level");
        dlg->Bind(w);
    }

    static host::InputField* Field(const char* name) {
        return host::GameObject::Create(name)->AddComponent<host::InputField>();
    }
    // Searches the whole log since the test began, so a check that a line is absent has to come
    // before the step that writes it.
    bool Logged(const std::string& line) {
        for (const std::string& text : log->Texts())
            if (text == line) return true;
        return false;
    }

    UICheatDlg* dlg = nullptr;
};

TEST_F(UICheatDlgTest, EmptyFieldsLogWhatIsMissingAndChangeNothing) {
    dlg->OnAddResourceClick();
    dlg->OnAddCurrencies();
    dlg->OnCompleteRoomClick();
    dlg->OnSetLevelClick();
    EXPECT_TRUE(Logged("Need fill rewards."));
    EXPECT_TRUE(Logged("Need fill room id."));
    EXPECT_TRUE(Logged("Need fill level."));
    EXPECT_EQ(room().TotalCompletedRoom(), 0);
}

// The number range of an id decides what it completes: 510010 is taken as a room type, 520011 as a
// theme and 600001 as a wonder, while 1 falls in none of these and is reported as the item type
// Coin.
TEST_F(UICheatDlgTest, RoomIdsCompleteByTheirRangesAndAnUnknownIdIsNamedWithItsType) {
    // The empty piece and the "x" do not stop the pieces after them from being handled.
    dlg->Bound()._ipfRoomIds->SetText("1;510010;;x;520011;600001");
    dlg->Bound()._ipfCompleteRoomTime->SetText("-5");
    dlg->OnCompleteRoomClick();
    EXPECT_TRUE(Logged("need check id 1, type: Coin"));
    EXPECT_TRUE(Logged("Complete rooms in type 510010"));
    EXPECT_TRUE(Logged("Complete rooms in theme 520011"));
    EXPECT_TRUE(Logged("Complete wonder 600001"));
    // The first two rooms come from type 510010, the last two from theme 520011.
    for (int id : {100000, 100001, 100002, 100003}) EXPECT_TRUE(room().IsCompletedRoom(id)) << id;
    EXPECT_EQ(room().GetCompletedTime(100000), 1) << "a time not above 0 counts as 1";
    // Stops the test if there is no clone, as the next line dereferences it.
    ASSERT_TRUE(wonder().GetWonderClone(600001));
    EXPECT_TRUE(wonder().GetWonderClone(600001)->IsComplete);

    // Loads the room part afresh, so the answer comes from saved data.
    RestartGame();
    Load(hub->Room());
    EXPECT_TRUE(hub->Room().IsCompletedRoom(100003)) << "saved at once";
}

TEST_F(UICheatDlgTest, TheIdFieldCompletesAsPlayedRoomsWouldRaisingEachCompletionAndSavingIt) {
    std::vector<std::array<int, 3>> completions;
    // Subscribed before the click, so the list holds the completions in the order they are raised.
    room().ActionOnCompleteRoom.Subscribe(
        [&completions](int roomId, int typeId, int themeId) { completions.push_back({roomId, typeId, themeId}); });
    dlg->Bound()._ipfRoomIds->SetText("1;510010;520010;600001");
    dlg->OnCompleteRoomClick();
    EXPECT_TRUE(Logged("need check id 1, type: Coin"));
    EXPECT_TRUE(Logged("Complete rooms in type 510010"));
    EXPECT_TRUE(Logged("Complete rooms in theme 520010"));
    EXPECT_TRUE(Logged("Complete wonder 600001"));
    // The type's two rooms (the second completing the type and its theme), then the theme's same two.
    const std::vector<std::array<int, 3>> expected{{100000, 0, 0},
                                                   {100001, 510010, 520010},
                                                   {100000, 510010, 520010},
                                                   {100001, 510010, 520010}};
    EXPECT_EQ(completions, expected);

    RestartGame();
    // The wonder table is filled again because this test, unlike the one before, also reloads the
    // wonder part.
    FillWonders({600001});
    Load(hub->Room());
    Load(hub->Wonder());
    EXPECT_EQ(hub->Room().GetStatusOfRoomType(510010), RoomTypeStatus::Completed);
    EXPECT_EQ(hub->Room().GetStatusOfRoomTheme(520010), RoomThemeStatus::Completed);
    // Room 100002 belongs to theme 520011, which was not in the field.
    EXPECT_FALSE(hub->Room().IsCompletedRoom(100002));
    ASSERT_TRUE(hub->Wonder().GetWonderClone(600001));
    EXPECT_TRUE(hub->Wonder().GetWonderClone(600001)->IsComplete);
}

TEST_F(UICheatDlgTest, OneRoomIsCompletedInTheGivenTime) {
    dlg->Bound()._ipfRoomIds->SetText("100002");
    dlg->Bound()._ipfCompleteRoomTime->SetText("42");
    dlg->OnCompleteRoomClick();
    EXPECT_TRUE(Logged("Complete room 100002"));
    EXPECT_EQ(room().GetCompletedTime(100002), 42);
    // The neighbouring room of the same theme stays open, so a single room id does not spread to
    // its group.
    EXPECT_FALSE(room().IsCompletedRoom(100003));
}

TEST_F(UICheatDlgTest, LevelTextThatIsNoWholeNumberIsIgnoredAndAnOutOfRangeLevelIsRefused) {
    dlg->Bound()._ipfLevel->SetText("abc");
    dlg->OnSetLevelClick();
    // Checked before the second click, as that one writes the very line whose absence is tested
    // here.
    EXPECT_FALSE(Logged("Level higher than limit."));
    dlg->Bound()._ipfLevel->SetText("999999");
    dlg->OnSetLevelClick();
    EXPECT_TRUE(Logged("Level higher than limit."));
}

TEST_F(UICheatDlgTest, ResettingFindoutRestartsItsTutorial) {
    dlg->OnResetFindoutClick();
    EXPECT_FALSE(hub->Tutorial().IsFindoutTutorialFinished());
    // The dialog logs this warning when the restart did not take hold, so its absence backs up the
    // flag above.
    EXPECT_FALSE(Logged("Warning - Tutorial for Findout has not been restarted."));
}

// The old text is overwritten, not extended. The list ends in a separator, which leaves an empty
// last piece when split; the room handler copes with empty pieces, as the ";;" in the range test
// shows.
TEST_F(UICheatDlgTest, AllRoomTypesReplaceTheRoomIdField) {
    dlg->Bound()._ipfRoomIds->SetText("123");
    dlg->OnFillRoomTypeClick();
    EXPECT_EQ(dlg->Bound()._ipfRoomIds->text(), "510010;510011;510012;");
}

// The fixture opens no room, so there is no current room for the handler to complete.
TEST_F(UICheatDlgTest, CompletingTheCurrentRoomOutsideARoomChangesNothing) {
    dlg->OnCompleteRoomClick2();
    EXPECT_EQ(room().TotalCompletedRoom(), 0);
}

// The second click also puts the static flag back to false, so no later test inherits test mode.
TEST_F(UICheatDlgTest, TheTestOverlayButtonSwitchesTestModeOnAndOff) {
    dlg->OnTestOverlayClick();
    EXPECT_TRUE(CheatSetting::IsTestMode);
    dlg->OnTestOverlayClick();
    EXPECT_FALSE(CheatSetting::IsTestMode);
}

}  // namespace
}  // namespace velmo::testing
