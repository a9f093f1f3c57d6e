// A problem report made while a room is played names the room (or, in a wonder room, the wonder); one made
// from the menu names none. The form is the one the game's start-up keeps.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/UserReporting/UserReportingController.h"
#include "host/device/UserReportService.h"
#include "host/input/Input.h"
#include "host/ui/scroll/InputField.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo::testing {
namespace {

// Init awaits nothing and returns true, so a scene given this set-up has no room to build and no
// failure to handle.
class RoomReady : public IRoomModeSetup {
public:
    host::Task<bool> Init(int, std::string) override { co_return true; }
};
class WonderReady : public IWonderModeSetup {
public:
    host::Task<bool> Init(int) override { co_return true; }
};

class UserReportingInScenes : public LoginFlow {
protected:
    // The room scene as a UISceneRoom over set-ups that are ready at once, or without one.
    void OpenRoom(UISceneRoom::Param param, bool withSceneController = true) {
        // The builder captures the flag by value because the scene manager keeps the lambda and
        // calls it later, when the scene is opened.
        host::SceneManager::Current().RegisterScene("scene_room", [withSceneController] {
            host::GameObject* go = host::GameObject::Create("Room");
            if (withSceneController) {
                // Both set-ups are attached whichever kind of room is asked for, so the param
                // alone decides between room and wonder.
                auto* scene = go->AddComponent<UISceneRoom>();
                scene->SetRoomController(go->AddComponent<RoomReady>());
                scene->SetWonderController(go->AddComponent<WonderReady>());
            }
            go->AddComponent<RoomStandIn>();
        });
        // The room is entered from the login scene through the kept scene manager. The param is
        // moved into the change, so it must not be read after that call.
        OpenLogin();
        kept.sceneManager->ChangeScene("scene_room", "tip", std::move(param));
        RunUntilFinished();
    }
    // The description of the report sent from the open scene.
    std::string Report(const std::string& description) {
        // The cast gives null when there is no form or it is of another type. Returning a text
        // then makes the caller's comparison fail readably instead of crashing.
        auto* form = dynamic_cast<UserReportingController*>(IUserReportingController::Instance());
        if (!form) return "no form";
        form->OnBugClick();
        Run(2);
        form->_ipfDescription->SetText(description);
        form->OnSubmitClick();
        // The newest report is the last element. An empty list is answered first, since back() on
        // an empty container is undefined.
        const auto& sent = host::UserReportService::Instance().sent();
        return sent.empty() ? "none sent" : sent.back().description;
    }
};

TEST_F(UserReportingInScenes, AReportFromAWonderRoomNamesTheWonder) {
    UISceneRoom::Param wonder;
    wonder.WonderId = 600001;
    OpenRoom(wonder);
    EXPECT_EQ(Report("The last turn never ends"), "The last turn never ends, (map: 600001)");
}

// The description is typed with spaces at both ends and arrives trimmed, with the suffix after the
// last word: two leading spaces and one trailing one are gone before ", (map: 100002)".
TEST_F(UserReportingInScenes, AReportFromARoomNamesTheRoom) {
    OpenRoom(UISceneRoom::Param(100002, ""));
    EXPECT_EQ(Report("  A shadow cannot be filled "), "A shadow cannot be filled, (map: 100002)");
}

// The param still carries 100002, but without the UISceneRoom component the number is not found.
// The description goes out without a suffix and one line is logged.
TEST_F(UserReportingInScenes, ARoomSceneWithoutItsControllerIsLoggedAndTheReportStillSent) {
    OpenRoom(UISceneRoom::Param(100002, ""), false);
    EXPECT_EQ(Report("Something odd happened"), "Something odd happened");
    EXPECT_EQ(LogCount("Can't find UISceneRoom object"), 1);
}

TEST_F(UserReportingInScenes, AReportFromTheLoginSceneNamesNoMap) {
    OpenLogin();
    EXPECT_EQ(Report("The Play button is slow"), "The Play button is slow");
}

TEST_F(UserReportingInScenes, TheBackKeyClosesTheFormBeforeTheSceneHearsIt) {
    OpenLogin();
    auto* form = dynamic_cast<UserReportingController*>(IUserReportingController::Instance());
    ASSERT_TRUE(form);
    // The key is down for one frame, so it counts as one press. The 40 frames after the release
    // give a closing form or an opening prompt time to finish.
    const auto escape = [this] {
        host::Input::InjectKey(host::KeyCode::Escape, true);
        Run(1);
        host::Input::InjectKey(host::KeyCode::Escape, false);
        Run(40);
    };
    // A box in any state but Hidden counts as a prompt, so one still on its way in is noticed too.
    const auto prompt = [] {
        tarn::ui::UIPopup* box = tarn::ui::UIManager::Instance()->GetPopup("MessageBox");
        return box && box->VisibilityState() != tarn::ui::VisibilityState::Hidden;
    };
    form->OnBugClick();
    Run(2);
    ASSERT_TRUE(form->IsFormShown());
    escape();
    EXPECT_FALSE(form->IsFormShown());
    EXPECT_FALSE(prompt()) << "the login scene's quit prompt waits";
    escape();
    EXPECT_TRUE(prompt()) << "the back key is the scene's again";
}

}  // namespace
}  // namespace velmo::testing
