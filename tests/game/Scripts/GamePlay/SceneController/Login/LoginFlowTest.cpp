// The start of the game headless, as the app builds it: the kept objects, the login scene over the
// shipped tables, Play pressed through the event system, the player data loaded from the save folder and
// the first scene the tutorial progress asks for, up to the menu's Finished event.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/assets/SceneManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "host/ui/Button.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {
namespace {

using testing::LoginFlow;
using testing::RoomStandIn;

// One saved tutorial state and what the start must make of it. Just one of roomStep and menuStep
// is checked, depending on the scene.
struct FirstSceneCase {
    const char* name;
    const char* tutorialRecord;  // the saved TutorialModel; none for a new player
    const char* scene;
    TutorialBigStepType roomStep;  // the room scene's parameter
    TutorialBigStepType menuStep;  // the menu scene's parameter
    bool canBack;
    const char* savedAfter;  // a text the saved tutorial record holds afterwards; none to skip
};

// Takes the whole start-up from LoginFlow and adds only the case parameter.
class FirstScene : public LoginFlow, public ::testing::WithParamInterface<FirstSceneCase> {};

TEST_P(FirstScene, PlayOpensTheSceneTheTutorialProgressAsksFor) {
    const FirstSceneCase& c = GetParam();
    // Written before the login scene opens, so the load that Play starts finds it; a null record
    // leaves no file, as for a new player.
    if (c.tutorialRecord) PutSave("TutorialModel", c.tutorialRecord);
    OpenLogin();
    Tap(playButton());
    // Tap has run two frames by now, and the overlay must already cover the load with a tip on it.
    EXPECT_TRUE(kept.overlay->IsShowing());
    EXPECT_FALSE(kept.overlay->tipText().empty());
    RunUntilFinished();
    // The exact list also shows that no other scene finished on the way.
    ASSERT_EQ(finished, std::vector<std::string>{c.scene});
    // The overlay may still be visible here, but only while it fades out.
    EXPECT_FALSE(kept.overlay->IsShowing() && !kept.overlay->IsFading());
    EXPECT_TRUE(NoticeManager::Instance()->IsInit());
    EXPECT_EQ(BackButtonController::Instance()->CanBack, c.canBack);
    // Compared as a string, since two char pointers would compare addresses.
    if (std::string(c.scene) == "scene_room") {
        ASSERT_TRUE(RoomStandIn::opened);
        EXPECT_EQ(RoomStandIn::opened->TutBigStepType, c.roomStep);
    } else {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing, so the assert below can report it.
        const auto* menu = std::any_cast<UISceneMenu::Param>(&kept.sceneManager->Param());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->TutorialBigStep, c.menuStep);
        EXPECT_EQ(menu->MenuTab, UISceneMenu::MenuTab::Room);
        ASSERT_TRUE(UISceneMenu::IsInstanceValid());
        EXPECT_TRUE(ViewShown("Room"));
        EXPECT_EQ(UISceneMenu::Instance()->LstRoomTypeData().size(), ConfigManager::ConfigRoomTheme().Records().size());
        // The number in the message tells which notice failed.
        for (Notice n : {Notice::Theme_Unlock, Notice::Shop, Notice::Free_Currency})
            EXPECT_TRUE(NoticeManager::Instance()->CachedValue(n)) << static_cast<int>(n);
    }
    // For BothRoomsDone the record put in lacks Complete, so finding it afterwards shows that the
    // start itself saved it.
    if (c.savedAfter) {
        EXPECT_NE(SaveText("TutorialModel").find(c.savedAfter), std::string::npos);
    }
}

// The last argument names each test after its case, as in LoginFlow/FirstScene, with the ending
// NewPlayer. The test library needs these names unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    LoginFlow, FirstScene,
    ::testing::Values(
        FirstSceneCase{"NewPlayer", nullptr, "scene_room", TutorialBigStepType::FirstRoom, TutorialBigStepType::None,
                       false, nullptr},
        // The second stage's menu steps keep the back key off until its room is played.
        FirstSceneCase{"FirstRoomDone", R"({"AllBigSteps":{"FirstRoom":true}})", "scene_menu",
                       TutorialBigStepType::None, TutorialBigStepType::SecondRoom, false, nullptr},
        FirstSceneCase{"BothRoomsDone", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true}})", "scene_menu",
                       TutorialBigStepType::None, TutorialBigStepType::None, true, "\"Complete\":true"},
        FirstSceneCase{"TutorialComplete", R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})",
                       "scene_menu", TutorialBigStepType::None, TutorialBigStepType::None, true, nullptr}),
    [](const ::testing::TestParamInfo<FirstSceneCase>& info) { return std::string(info.param.name); });

TEST_F(LoginFlow, TheAgePolicyOpensOverABackdropAndClosesByItsButtonOrTheBackKey) {
    OpenLogin();
    // The second round also shows that the policy opens again after it was closed.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "its button");
        Tap(button("Age Policy"));
        ASSERT_TRUE(login()->IsAgePolicyShown());
        host::GameObject* backdrop = host::GameObject::Find("Age Policy Popup");
        ASSERT_TRUE(backdrop);
        // Corners 0 and 2 are opposite ones, so their x difference is the width: 540, the window
        // the fixture sets.
        const auto corners = static_cast<host::RectTransform*>(backdrop->transform())->GetWorldCorners();
        EXPECT_NEAR(corners[2].x - corners[0].x, 540, 0.5f) << "the backdrop covers the whole window";
        // A real tap at Play's position, because calling its handler would go past the backdrop.
        Tap(button("Play"));  // behind the backdrop: nothing happens
        EXPECT_TRUE(finished.empty());
        if (byKey) {
            // The key is held for one frame and released for the next, so the press is seen as one
            // full stroke.
            host::Input::InjectKey(host::KeyCode::Escape, true);
            Run(1);
            host::Input::InjectKey(host::KeyCode::Escape, false);
            Run(1);
        } else {
            Tap(button("Close"));
        }
        EXPECT_FALSE(login()->IsAgePolicyShown());
        // One press of the key must close the policy and do nothing more.
        EXPECT_FALSE(tarn::ui::UIManager::GetTopVisiblePopup()) << "no quit prompt as well";
    }
}

// Three clicks in all: the first starts the load, the other two are only logged, which gives the
// count of 2.
TEST_F(LoginFlow, PlayPressedAgainStartsTheLoadOnce) {
    OpenLogin();
    login()->OnPlayClick();
    login()->OnPlayClick();  // the same frame
    Run(2);
    login()->OnPlayClick();  // during the load
    EXPECT_EQ(LogCount("Play pressed again"), 2);
    RunUntilFinished();
    // The helper runs two frames past the first Finished, so a second one arriving in them would
    // show here.
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(LogCount("Init was called again"), 0);
}

TEST_F(LoginFlow, AnUnreadableSaveHidesTheOverlayAndTellsThePlayerWithoutWritingOverIt) {
    // Not valid JSON, so reading the record fails.
    const std::string damaged = "{not json";
    PutSave("TutorialModel", damaged);
    OpenLogin();
    Tap(playButton());
    // Waits on the overlay because no scene will finish here; RunUntilFinished would use up all
    // its frames.
    for (int i = 0; i < 300 && kept.overlay->IsShowing(); ++i) Run(1);
    EXPECT_FALSE(kept.overlay->IsShowing());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(LogCount("The player data could not be loaded"), 1);
    // Gives the message time to appear before the texts are searched.
    Run(30);
    bool told = false;
    // Looks through the texts in the scene for the localized message, so the test does not depend
    // on which popup carries it.
    for (auto* text : host::GameObject::FindObjectsOfType<host::Text>())
        told = told || text->text() == LingoLocalizationManager::GetString("txtSaveUnreadable", LocalizationCategory::SceneLogin);
    EXPECT_TRUE(told);
    // The unreadable text must still be in the file; a fresh record saved over it would lose what
    // the player had.
    EXPECT_NE(SaveText("TutorialModel").find(damaged), std::string::npos);
}

TEST_F(LoginFlow, TheMenuWithoutAParameterStillOpensTheRoomTabAndFinishes) {
    // Goes straight to the menu, without the login scene or Play, and leaves the parameter out.
    kept.sceneManager->ChangeScene(MenuSceneBuilder::kSceneName, "tip");
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    // The missing parameter is reported once and does not stop the scene from finishing.
    EXPECT_EQ(LogCount("without its parameter"), 1);
    EXPECT_TRUE(ViewShown("Room"));
}

TEST_F(LoginFlow, TheMenuOpensOnTheTabOfItsParameter) {
    // The arguments are positional; here only the tab and the last flag differ from zero, false or
    // empty.
    kept.sceneManager->ChangeScene(MenuSceneBuilder::kSceneName, "tip",
                                   UISceneMenu::Param(UISceneMenu::MenuTab::Shop, 0, false, 0, "", false, false, true));
    RunUntilFinished();
    ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
    // A count of one means that the tab was not shown a second time while opening.
    EXPECT_EQ(LogCount("Show tab Shop"), 1);
    auto* views = UISceneMenu::Instance()->ViewManager();
    EXPECT_TRUE(ViewShown("Shop"));
    EXPECT_FALSE(ViewShown("Room"));
    // The cast gives an empty pointer when the view got no parameter or one of another type.
    EXPECT_TRUE(std::dynamic_pointer_cast<UISceneMenu::TabParam>(views->GetViewByName<tarn::ui::UIView>("Shop")->Parameter()));
}

// A plain TEST, since building a parameter needs no engine.
TEST(UISceneMenuParam, TheBigStepConstructorSetsOnlyTheStepAndARewardIsLoggedAsAnError) {
    const UISceneMenu::Param step(TutorialBigStepType::SecondRoom);
    EXPECT_EQ(step.TutorialBigStep, TutorialBigStepType::SecondRoom);
    EXPECT_EQ(step.MenuTab, UISceneMenu::MenuTab::Room);
    EXPECT_EQ(step.TargetRoomTypeId, 0);
    EXPECT_FALSE(step.ShowRewardInstant || step.ShowPopupClaimTheme || step.ShowTabChallenge || step.ShowTabGacha);
    EXPECT_TRUE(step.LstReward.empty());

    // The capture starts after the first parameter was built, so it holds only what the second one
    // logs.
    host::ScopedLogCapture log;
    // The third argument, true, causes the log line. Of the three flags after the reward text only
    // the middle one is true, and it comes back as ShowTabChallenge.
    const UISceneMenu::Param reward(UISceneMenu::MenuTab::Wonder, 7, true, 3, "Coin_10", false, true, false);
    EXPECT_EQ(reward.TutorialBigStep, TutorialBigStepType::None);
    EXPECT_EQ(reward.IDWonder, 3);
    EXPECT_EQ(reward.LstReward, "Coin_10");
    EXPECT_TRUE(reward.ShowTabChallenge);
    EXPECT_FALSE(reward.ShowTabGacha);
    // Compares the whole list, so one further log line would fail it as well.
    EXPECT_EQ(log->Texts(), std::vector<std::string>{"showRewardInstant"});
}

}  // namespace
}  // namespace velmo
