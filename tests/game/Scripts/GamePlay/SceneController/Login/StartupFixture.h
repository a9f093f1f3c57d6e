#pragma once
// StartupFixture: the start of the game headless, as the app builds it: the kept objects over the shipped
// tables, the login and menu scenes registered, and helpers to press buttons through the event system and
// run frames until a scene change has finished. The room scene is a stand-in that records its parameter
// unless a test registers the real one.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/assets/SceneManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "host/ui/Button.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo::testing {

// The room scene's place in the flow: it records what it was opened with and is ready at once.
class RoomStandIn : public host::Behaviour {
public:
    static inline std::optional<UISceneRoom::Param> opened;

protected:
    void Start() override {
        if (const auto* param = std::any_cast<UISceneRoom::Param>(&VelmoSceneManager::Instance()->Param()))
            opened = *param;
        VelmoSceneManager::Instance()->Finish();
    }
};

class LoginFlow : public GameContentFixture {
protected:
    void SetUp() override {
        GameContentFixture::SetUp();
        UISceneLogin::ResetForTest();
        RoomStandIn::opened.reset();
        host::Screen::SetResolution(540, 960);
        GameSetting::CreateForBuild();  // the build's channel, as the app makes it
        StartupObjects::RegisterTemplates(engine->templates());
        LoginSceneBuilder::Register(*engine);
        MenuSceneBuilder::Register(*engine);
        host::SceneManager::Current().RegisterScene("scene_room", [] {
            host::GameObject::Create("Room")->AddComponent<RoomStandIn>();
        });
        kept = StartupObjects::Build();
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
        kept.sceneManager->OnChangeSceneEvent.Subscribe(kept.process, [this](const std::string& scene, LoadState state) {
            if (state == LoadState::Finished) finished.push_back(scene);
        });
    }

    host::SaveStore& store() { return engine->Service<host::StorageService>().saveStore(); }
    void PutSave(const std::string& key, const std::string& record) {
        PutRecordFile(store().FolderOf(CofferSetting::GamePreset()), key, record);
    }
    std::string SaveText(const std::string& key) {
        return RecordFileText(store().FolderOf(CofferSetting::GamePreset()), key);
    }
    // Frames with every read and write of the store landed in between.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            store().WaitUntilIdle();
            Frame();
        }
    }
    // Opens the login scene and waits until Play is available.
    void OpenLogin() {
        host::SceneManager::Current().LoadSceneAsync(LoginSceneBuilder::kSceneName);
        for (int i = 0; i < 60 && !(login() && login()->IsReady()); ++i) Run(1);
        ASSERT_TRUE(login() && login()->IsReady());
    }
    UISceneLogin* login() { return host::GameObject::FindObjectOfType<UISceneLogin>(); }
    host::GameObject* playButton() { return button("Play"); }
    static host::GameObject* button(const std::string& name) {
        for (auto* button : host::GameObject::FindObjectsOfType<host::Button>(true))
            if (button->gameObject()->name() == name) return button->gameObject();
        return nullptr;
    }
    void Tap(host::GameObject* go) {
        const auto corners = static_cast<host::RectTransform*>(go->transform())->GetWorldCorners();
        const host::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        host::PointerInput::Instance().Press(0, at);
        Run(1);
        host::PointerInput::Instance().Release(0, at);
        Run(1);
    }
    // Frames until a scene change has finished, at most `limit`.
    void RunUntilFinished(int limit = 600) {
        for (int i = 0; i < limit && finished.empty(); ++i) Run(1);
        Run(2);  // a view's show starts in the frame after it was asked for
    }
    // The menu's view of that name is showing or shown.
    static bool ViewShown(const std::string& name) {
        auto* view = UISceneMenu::Instance()->ViewManager()->GetViewByName<tarn::ui::UIView>(name);
        if (!view) return false;
        const auto state = view->VisibilityState();
        return state == tarn::ui::VisibilityState::Showing || state == tarn::ui::VisibilityState::Shown;
    }
    // The player's data loaded through Play with this tutorial record, up to the first scene's Finished;
    // the finished list is then emptied.
    void LoadPlayer(const char* tutorialRecord) {
        PutSave("TutorialModel", tutorialRecord);
        OpenLogin();
        Tap(playButton());
        RunUntilFinished();
        finished.clear();
    }
    // Changes to the menu with the parameter and runs to its Finished.
    void OpenMenu(const UISceneMenu::Param& param) {
        kept.sceneManager->ChangeScene(MenuSceneBuilder::kSceneName, "tip", param);
        RunUntilFinished();
    }
    // The popup built under that name, as its class; none when it was never shown.
    template <class Popup>
    static Popup* PopupNamed(const std::string& name) {
        return dynamic_cast<Popup*>(tarn::ui::UIManager::Instance()->GetPopup(name));
    }
    int LogCount(const std::string& part) {
        int count = 0;
        for (const std::string& line : log->Texts()) count += line.find(part) != std::string::npos;
        return count;
    }

    StartupObjects::Objects kept;
    std::vector<std::string> finished;
};

}  // namespace velmo::testing
