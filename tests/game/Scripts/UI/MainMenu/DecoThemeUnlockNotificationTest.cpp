// The hive-theme announcement on the kept start-up objects: room completions in a room scene stand-in,
// then the change to the real menu scene, where the reward popup shows once the change has finished.
#include "game/Scripts/UI/MainMenu/DecoThemeUnlockNotification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"
#include "tests/game/Scripts/Network/StoreFrames.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

// Runs the theme announcement against the start-up objects that stay alive across scene changes.
// Completing rooms through the player database sets a pending theme id and sends the event, and a
// later change to the menu turns that id into a congratulation popup and resets it to 0. The room
// and theme scenes are bare objects whose Start tells the scene manager that the change is
// finished, while the menu is the real one. Scenes other than the menu leave the pending id alone,
// so tests complete rooms first and open the menu last.
class SceneReady : public host::Behaviour {
protected:
    void Start() override { VelmoSceneManager::Instance()->Finish(); }
};

class DecoThemeUnlockNotificationTest : public testing::PublisherGlueTest {
protected:
    // The config tables, templates and scenes are registered before the start-up objects are
    // built. The call log is cleared last, so start-up events do not reach the tests.
    DecoThemeUnlockNotificationTest() {
        host::Screen::SetResolution(540, 960);
        // Theme 520010 has rooms 100000 and 100001, theme 520011 room 100002, theme 520012 room 100003.
        testing::FillRooms({{100000, 510010, 520010},
                            {100001, 510010, 520010},
                            {100002, 510011, 520011},
                            {100003, 510012, 520012}});
        testing::FillRoomTypes({{510010, 0}, {510011, 0}, {510012, 0}});
        testing::FillRoomThemes({520010, 520011, 520012});
        // Row order decides the outcome, because the first RoomTheme record naming the finished
        // theme is taken. For 520010 that is 99001, ahead of 99002 and 99003. For 520011 it is
        // 99002, since 99004 comes earlier but is of type Findout.
        ConfigManager::ConfigHiveThemeUnlock().Clear();
        ConfigManager::ConfigHiveThemeUnlock().LoadFromString(
            "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire\n"
            "99000\t1\ttrue\tNone\t\n"
            "99004\t1\ttrue\tFindout\t520011\n"
            "99001\t1\ttrue\tRoomTheme\t520010\n"
            "99002\t1\ttrue\tRoomTheme\t520011;520010\n"
            "99005\t1\ttrue\tRoomTheme\t520012;520011\n"
            "99003\t1\ttrue\tRoomTheme\t520010\n");

        StartupObjects::RegisterTemplates(engine->templates());
        MenuSceneBuilder::Register(*engine);
        for (const char* scene : {"scene_room", "scene_theme"})
            host::SceneManager::Current().RegisterScene(
                scene, [] { host::GameObject::Create("Scene")->AddComponent<SceneReady>(); });
        StartGlue();
        kept = StartupObjects::Build();
        Frame();
        AwaitRoomLoad();
        fake->calls.clear();
    }

    // The task is held in a local so that it lives until the engine has settled it.
    void AwaitRoomLoad() {
        const host::Task<> load = kept.playerDatabase->Room().Init();
        EXPECT_TRUE(testing::SettleUntilDone(*engine, load));
    }
    DecoThemeUnlockNotification& notification() {
        return *kept.process->GetComponent<DecoThemeUnlockNotification>();
    }
    // Rooms complete one after the other in the given order, so a theme of two rooms is finished
    // only by the second.
    void Complete(std::initializer_list<int> rooms) {
        for (int room : rooms) kept.playerDatabase->Room().CompleteRoom(room, 30, false);
    }
    // Keeps just the theme unlock events, so other events sent along the way do not disturb the
    // comparisons.
    std::vector<std::string> Announced() const {
        std::vector<std::string> events;
        for (const std::string& e : Events())
            if (e.find("unlock_theme_decor") != std::string::npos) events.push_back(e);
        return events;
    }
    void Open(const std::string& scene) {
        if (scene == "scene_menu")
            kept.sceneManager->ChangeScene(scene, "", UISceneMenu::Param(UISceneMenu::MenuTab::Room));
        else
            kept.sceneManager->ChangeScene(scene, "");
        // At most 400 steps of 0.05 seconds, about 20 seconds of game time, so a change that does
        // not end fails the check below instead of hanging the test.
        for (int i = 0; i < 400 && kept.sceneManager->IsChanging(); ++i) {
            testing::SettleStore(*engine);
            Frame(0.05);
        }
        // A fatal assertion in a helper leaves only the helper, so the calling test runs on after
        // a failure here.
        ASSERT_FALSE(kept.sceneManager->IsChanging()) << scene;
        // One more frame for whatever reacts to the finished change, such as the popup.
        Frame(0.05);
    }
    // The reward popup's parameter while it is up; none otherwise.
    std::shared_ptr<UIRewardDlg::Param> Reward() {
        tarn::ui::UIPopup* popup = tarn::ui::UIManager::Instance()->GetPopup("Reward");
        // A popup that is hidden or on its way out counts as not shown, even if the manager still
        // returns it.
        if (!popup || popup->VisibilityState() == tarn::ui::VisibilityState::Hidden ||
            popup->VisibilityState() == tarn::ui::VisibilityState::Hiding)
            return nullptr;
        return popup->ParameterAs<UIRewardDlg::Param>();
    }

    StartupObjects::Objects kept;
};

TEST_F(DecoThemeUnlockNotificationTest, ARoomThemeCompletedInTheRoomIsAnnouncedWhenTheMenuHasLoaded) {
    Open("scene_room");
    Complete({100000});
    EXPECT_EQ(notification().needShowThemeId, 0) << "the theme is not complete yet";
    Complete({100001});
    EXPECT_EQ(notification().needShowThemeId, 99001) << "the first unlock-by-room-theme record holding it";
    EXPECT_EQ(Announced(), std::vector<std::string>{R"(UmCustomEvent(unlock_theme_decor,{"id":"99001"}))"});

    // Two finished changes that do not lead to the menu must neither open the popup nor use up the
    // pending id.
    Open("scene_theme");
    Open("scene_room");
    EXPECT_FALSE(Reward()) << "only the menu shows it";
    EXPECT_EQ(notification().needShowThemeId, 99001);

    Open("scene_menu");
    const auto shown = Reward();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Type, UIRewardDlg::ViewType::Congratulation);
    EXPECT_EQ(shown->Description, "txtTitleUnlockDecor");
    ASSERT_EQ(shown->ListItems.size(), 1u);
    EXPECT_EQ(shown->ListItems[0].Id, "99001");
    EXPECT_EQ(shown->ListItems[0].Count, 1);
    // Showing the popup clears the pending id, so the theme is not left waiting for another menu
    // visit.
    EXPECT_EQ(notification().needShowThemeId, 0);
}

TEST_F(DecoThemeUnlockNotificationTest, AHiveThemeNeedingSeveralRoomThemesWaitsForTheLastOfThem) {
    Open("scene_room");
    Complete({100002});
    EXPECT_EQ(notification().needShowThemeId, 0) << "520011's first record, 99002, still needs 520010";
    EXPECT_TRUE(Announced().empty());

    // This finishes 520010 and so fulfils 99002 as well, yet only the first record naming 520010
    // is considered.
    Complete({100000, 100001});
    EXPECT_EQ(notification().needShowThemeId, 99001) << "520010's own first record";
    // Completing the room again looks at 520011 once more. Its record 99002 now has both themes
    // done, and its id replaces the 99001 that was still waiting.
    Complete({100002});
    EXPECT_EQ(notification().needShowThemeId, 99002) << "a replay once both are done; the later one waits";
    // One event each for 99001 and 99002. The first completion of 100002 sent none.
    EXPECT_EQ(Announced().size(), 2u);
}

TEST_F(DecoThemeUnlockNotificationTest, RoomsThatCompleteNoThemeOrAThemeNothingNeedsAnnounceNothing) {
    ConfigManager::ConfigHiveThemeUnlock().Clear();
    ConfigManager::ConfigHiveThemeUnlock().LoadFromString(
        "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire\n"
        "99004\t1\ttrue\tFindout\t520012\n");
    Open("scene_room");
    // Room 100000 is only half of its theme. Room 100003 completes 520012, which the one remaining
    // record names, but that record is of type Findout and does not count.
    Complete({100000, 100003});
    EXPECT_EQ(notification().needShowThemeId, 0);
    Open("scene_menu");
    EXPECT_FALSE(Reward());
    EXPECT_TRUE(Announced().empty());
}

}  // namespace
}  // namespace velmo
