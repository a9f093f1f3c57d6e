#pragma once
// The room result popup "RoomResult" from its template over the shop fixture's UI root and data hub,
// with the real "Shop", a recording "VoucherPopup", the reward fly-in, the notice hub, and a scene
// manager whose "scene_menu" and "scene_room" are empty stand-ins that record the parameter they opened
// with. The UI root and the data hub are kept across scene changes, as the game's kept objects are.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "publisher-sdk/VeySDKManager/AnalyticsManager.h"
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "tests/game/Scripts/VEYSDK/RecordingChannel.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {

// "VoucherPopup": counts its shows.
class RecordingVoucherPopup : public tarn::ui::UIPopup {
public:
    static inline int shows = 0;
    void OnShowing() override { ++shows; }
};

// An empty scene that ends its change at once and keeps the parameter it was opened with.
class SceneStandIn : public host::Behaviour {
public:
    static inline std::vector<std::string>* opened = nullptr;
    static inline std::optional<UISceneMenu::Param>* menuParam = nullptr;
    std::string name;

protected:
    void Start() override {
        VelmoSceneManager* scenes = VelmoSceneManager::Instance();
        if (opened) opened->push_back(name);
        if (menuParam && name == "scene_menu") {
            const auto* p = std::any_cast<UISceneMenu::Param>(&scenes->Param());
            *menuParam = p ? std::optional<UISceneMenu::Param>(*p) : std::nullopt;
        }
        scenes->Finish();
    }
};

class RoomResultFixture : public ShopFixture {
protected:
    // Room 100000 of the progress tables: 5 energy, 500 coins less 2.5 a second, at least 100.
    static constexpr int kRoom = 100000;
    static constexpr int kRoomEnergy = 5;

    RoomResultFixture() {
        RecordingVoucherPopup::shows = 0;
        SceneStandIn::opened = &opened;
        SceneStandIn::menuParam = &menuParam;
        Load(hub->Challenge());
        Load(hub->Wonder());
        Load(hub->Findout());
        host::Object::DontDestroyOnLoad(uiRoot);
        host::Object::DontDestroyOnLoad(loader->gameObject());
        {
            host::BuildScope build(engine->world());
            overlay = host::GameObject::Create("Overlay", uiRoot->transform())->AddComponent<VelmoOverlayLoading>();
            sceneManager = uiRoot->AddComponent<VelmoSceneManager>();
            sceneManager->SetOverlayLoading(overlay);
            notices = uiRoot->AddComponent<NoticeManager>();
            jumps = UIDoJumpManager::Create(uiRoot->GetComponentInChildren<host::Canvas>()->transform());
        }
        engine->templates().Register("TestRoomResult", [] { return Instant(UIRoomResultDlg::BuildTemplate()); });
        engine->templates().Register("TestVoucherPopup", [] {
            host::GameObject* root = host::DefaultControls::CreateUIObject("VoucherPopup");
            root->AddComponent<host::Canvas>();
            root->AddComponent<host::GraphicRaycaster>();
            root->AddComponent<host::CanvasGroup>();
            host::DefaultControls::CreateImage("Overlay", root->transform());
            host::DefaultControls::CreateImage("Container", root->transform());
            Instant(root->AddComponent<tarn::ui::UIPopupController>()->gameObject());
            root->AddComponent<RecordingVoucherPopup>();
            return root;
        });
        auto& popups = popupManager()->database.database;
        popups.push_back({UIRoomResultDlg::kPopupName, "TestRoomResult"});
        popups.push_back({"VoucherPopup", "TestVoucherPopup"});
        auto& scenes = host::SceneManager::Current();
        for (const char* name : {"scene_menu", "scene_room"})
            scenes.RegisterScene(name, [name] {
                host::GameObject::Create(name)->AddComponent<SceneStandIn>()->name = name;
            });
    }
    ~RoomResultFixture() override {
        SceneStandIn::opened = nullptr;
        SceneStandIn::menuParam = nullptr;
        engine.reset();
        ForgetSdk();
    }

    // Analytics reach a recording channel back end from here on.
    void StartAnalytics() {
        channel = StartRecordingChannel();
        Frame();
    }
    // The analytics events sent so far whose call text starts with the event's name.
    std::vector<std::string> Events(const std::string& name) const { return EventsNamed(channel, name); }

    // Changes to the scene and runs frames until the change is over.
    void EnterScene(const std::string& name) {
        sceneManager->ChangeScene(name, "tip");
        RunChange();
    }
    void RunChange() {
        for (int i = 0; i < 120 && overlay->IsShowing(); ++i) Frame();
    }

    std::shared_ptr<UIRoomResultDlg::Param> ReadyToPlay(int roomId, bool lost = false) {
        auto param = std::make_shared<UIRoomResultDlg::Param>();
        param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
        param->RoomId = roomId;
        param->IsLoseGamne = lost;
        param->ActionConfirmPlay = [this] { ++plays; };
        return param;
    }
    std::shared_ptr<UIRoomResultDlg::Param> Result(int roomId, int time,
                                                   std::optional<RoomWinRecorder::Snapshot> won = std::nullopt) {
        auto param = std::make_shared<UIRoomResultDlg::Param>();
        param->Mode = UIRoomResultDlg::ShowMode::RoomResult;
        param->RoomId = roomId;
        param->CompletedTime = time;
        param->Won = won;
        return param;
    }
    UIRoomResultDlg* Open(std::shared_ptr<UIRoomResultDlg::Param> param) {
        tarn::ui::UIManager::ShowPopup(UIRoomResultDlg::kPopupName, std::move(param));
        Frames(2);
        return dlg();
    }
    UIRoomResultDlg* dlg() { return dynamic_cast<UIRoomResultDlg*>(popupManager()->GetPopup(UIRoomResultDlg::kPopupName)); }
    bool Shown() {
        UIRoomResultDlg* d = dlg();
        return d && d->VisibilityState() == tarn::ui::VisibilityState::Shown;
    }
    // Seconds of game and real time, a frame at a time.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
    // A claim's fly-in and the wait after it, then the change to the menu.
    void FinishClaim() {
        Wait(0.9f + UIRoomResultDlg::kBackToMenuWait);
        RunChange();
    }
    static bool Active(const host::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    VeySDK::testing::RecordingVeySDKInterface* channel = nullptr;
    VelmoOverlayLoading* overlay = nullptr;
    VelmoSceneManager* sceneManager = nullptr;
    NoticeManager* notices = nullptr;
    UIDoJumpManager* jumps = nullptr;
    int plays = 0;  // ActionConfirmPlay runs
    std::vector<std::string> opened;
    std::optional<UISceneMenu::Param> menuParam;

private:
    static host::GameObject* Instant(host::GameObject* root) {
        auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
        controller->ShowBehavior.InstantAnimation = true;
        controller->HideBehavior.InstantAnimation = true;
        return root;
    }
};

}  // namespace velmo::testing
