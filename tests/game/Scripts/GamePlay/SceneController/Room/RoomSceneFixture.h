#pragma once
// The room scene under test: the process-wide objects (scene manager with its overlay, UI manager with
// its alerts), a small decoration table with its theme and silhouette bundles, a stand-in menu scene, and
// "scene_room" built by RoomSceneBuilder with recording fake set-ups wired in.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "kit/Fingers/OxPanZoom.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFindoutModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/ITutLinkerSceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/render/Camera.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/UI/Common/ShownAlerts.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo::testing {

// How a fake set-up ends: finishing the load inside Init, finishing it once the gate opens, answering
// false, throwing, or waiting for ever.
enum class SetupEnd { Early, Late, False, Throw, Never };

// What every fake set-up records and does; Base is the set-up interface.
template <class Base>
class FakeSetup : public Base {
public:
    static inline std::vector<std::string>* log = nullptr;  // the fixture's record of calls
    static inline host::TaskCompletionSource<>* gate = nullptr;

    SetupEnd end = SetupEnd::Early;
    int totalTime = 0;  // the countdown the set-up starts; 0 leaves the clock untimed
    bool wonderClock = false;
    host::Ref<FillShadowGameTimer> timer;

protected:
    host::Task<bool> Run(std::string call) {
        const host::Ref<FakeSetup> self(this);
        if (log) log->push_back(call);
        if (end == SetupEnd::False) co_return false;
        if (end == SetupEnd::Throw) throw std::runtime_error("set-up failed");
        if (end == SetupEnd::Late || end == SetupEnd::Never) {
            if (end == SetupEnd::Never) co_await host::TaskCompletionSource<>().GetTask();
            co_await gate->GetTask();
            if (!self) co_return false;
        }
        if (FillShadowGameTimer* clock = self->timer.Get()) {
            clock->Setup(self->totalTime, true, self->wonderClock);
            clock->Play();
        }
        if (log) log->push_back(call + " finished");
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

// With a loader, it builds the map, fits the camera and opens the in-room view first, as the room's own
// set-up does; the tray is left to the test.
class FakeRoomSetup : public FakeSetup<IRoomModeSetup> {
public:
    host::Ref<RoomManager> rooms;
    host::Ref<FillShadowGameScreenBound> bound;
    std::optional<RoomManager::Silhouettes>* loaded = nullptr;

    host::Task<bool> Init(int roomId, std::string json) override {
        if (!rooms) return Run("room " + std::to_string(roomId) + " " + json);
        return LoadThenRun(host::Ref<FakeRoomSetup>(this), roomId, std::move(json));
    }

private:
    static host::Task<bool> LoadThenRun(host::Ref<FakeRoomSetup> self, int roomId, std::string json) {
        // The silhouette colour of the look: #6B5B73 at 70 %.
        auto shadows = co_await self->rooms->Setup(json, host::Color(0.420f, 0.357f, 0.451f, 0.7f));
        if (!self || !shadows) co_return false;
        if (self->loaded) *self->loaded = shadows;
        if (self->bound) self->bound->Init();
        auto param = std::make_shared<UIViewRoomPlay::Param>();
        param->NeedSetupScroll = false;
        if (auto* views = UIRoomViewManager::Instance()) views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
        co_return co_await self->Run("room " + std::to_string(roomId));
    }
};

class FakeFindoutSetup : public FakeSetup<IFindoutModeSetup> {
public:
    host::Task<bool> Init(int roomId, std::string json) override {
        return Run("findout " + std::to_string(roomId) + " " + json);
    }
};

class FakeWonderSetup : public FakeSetup<IWonderModeSetup> {
public:
    host::Task<bool> Init(int wonderId) override { return Run("wonder " + std::to_string(wonderId)); }
    int CurrentGroup() const override { return currentGroup; }
    void Save() override {
        if (log) log->push_back("wonder save");
    }

    int currentGroup = 1;
};

class FakeTutLinker : public FakeSetup<ITutLinkerSceneRoom> {
public:
    host::Task<bool> Init(TutorialBigStepType bigStep) override {
        roomId_ = 101000 + static_cast<int>(bigStep);
        return Run("tutorial " + std::to_string(static_cast<int>(bigStep)));
    }
    int RoomId() const override { return roomId_; }

private:
    int roomId_ = 0;
};

// The menu stand-in: ready at once.
class MenuController : public host::Behaviour {
public:
    std::vector<std::string>* calls = nullptr;

protected:
    void Start() override {
        if (calls) calls->push_back("menu");
        VelmoSceneManager::Instance()->Finish();
    }
};

// Base is the fixture that owns the engine and the streaming-assets folder.
template <class Base = AtlasFixture>
class RoomSceneFixtureOn : public Base {
public:
    RoomSceneFixtureOn();
    ~RoomSceneFixtureOn() override;

    // ---- what the next room scene is built with ----
    SetupEnd end = SetupEnd::Early;
    int totalTime = 0;
    bool wonderClock = false;
    bool withSetups = true;   // the fakes; without them the scene has no set-up at all...
    bool realRoomSetup = false;  // ...or, with this, the scene's own room set-up
    bool realFindoutSetup = false;  // ...and with this its own find-out set-up
    bool loadMap = false;  // the room set-up builds its map
    std::optional<RoomManager::Silhouettes> loaded;
    // Runs on the objects of each room scene built, before its first frame.
    std::function<void(const RoomSceneBuilder::Objects&)> onBuild;

    // Changes to the room scene with the parameter and runs frames until its objects have started.
    void OpenRoom(std::any param);
    // Frames until the scene manager's change is over (the overlay hidden) and, when the set-up opened
    // the in-room view, until it has faded in and takes touches; at most `limit` each.
    void RunChange(int limit = 120);
    void OpenGate() { gate.SetResult(); }
    // The texts of the alerts on screen.
    std::vector<std::string> AlertTexts() const;
    // The map text of a room's bundle; empty when it has none.
    std::string BundleMapText(int room);

    // The decoration rows, their theme ("7001", with every sprite) and the silhouettes ("99900").
    void LoadDecoTables();
    void WriteDecoBundles();

private:
    template <class Fake>
    Fake* AddFake(host::GameObject* go, FillShadowGameTimer* clock) {
        Fake* fake = go->AddComponent<Fake>();
        fake->end = end;
        fake->totalTime = totalTime;
        fake->wonderClock = wonderClock;
        fake->timer = clock;
        return fake;
    }

public:

    VelmoSceneManager* sceneManager = nullptr;
    VelmoOverlayLoading* overlay = nullptr;
    std::vector<std::string> calls;  // the fakes' calls, and "menu" when the menu opened
    host::TaskCompletionSource<> gate;

    // The objects of the last room scene built; none once it is gone.
    host::Ref<UISceneRoom> scene;
    host::Ref<RoomManager> roomManager;
    host::Ref<AreaManager> areaManager;
    host::Ref<FillShadowGameTimer> timer;
    host::Ref<host::GameObject> pauseOverlay;
    host::Ref<host::Camera> mainCamera;
    host::Ref<host::Camera> decoUICamera;
    host::Ref<FillShadowGame> game;
    host::Ref<UIDecoScroll> tray;
    host::Ref<UIViewRoomPlay> roomPlay;
    host::Ref<OxPanZoom> panZoom;
    host::Ref<UIInputBlockingPanel> inputBlocker;
    host::Ref<FakeRoomSetup> roomSetup;
    host::Ref<FakeFindoutSetup> findoutSetup;
    host::Ref<FakeWonderSetup> wonderSetup;
    host::Ref<FakeTutLinker> tutLinker;
};

template <class Base>
RoomSceneFixtureOn<Base>::RoomSceneFixtureOn() {
    for (auto* log : {&FakeSetup<IRoomModeSetup>::log, &FakeSetup<IFindoutModeSetup>::log,
                      &FakeSetup<IWonderModeSetup>::log, &FakeSetup<ITutLinkerSceneRoom>::log})
        *log = &calls;
    for (auto* g : {&FakeSetup<IRoomModeSetup>::gate, &FakeSetup<IFindoutModeSetup>::gate,
                    &FakeSetup<IWonderModeSetup>::gate, &FakeSetup<ITutLinkerSceneRoom>::gate})
        *g = &gate;

    tarn::ui::UISampleScene::RegisterTemplates(this->engine->templates());
    {
        host::BuildScope build(this->engine->world());
        host::GameObject* process = host::GameObject::Create("Process");
        host::Object::DontDestroyOnLoad(process);
        overlay = host::GameObject::Create("Overlay", process->transform())->AddComponent<VelmoOverlayLoading>();
        sceneManager = process->AddComponent<VelmoSceneManager>();
        sceneManager->SetOverlayLoading(overlay);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("UI", process->transform());
        tarn::ui::UISampleScene::Build(*process, *canvas->transform());
    }

    RoomSceneBuilder::Register(*this->engine);
    auto& scenes = host::SceneManager::Current();
    scenes.RegisterScene("scene_menu", [this] {
        host::GameObject::Create("Menu")->AddComponent<MenuController>()->calls = &calls;
    });
    scenes.RegisterScene(RoomSceneBuilder::kSceneName, [this] {
        const RoomSceneBuilder::Objects o = RoomSceneBuilder::Build();
        scene = o.scene;
        roomManager = o.roomManager;
        areaManager = o.areaManager;
        timer = o.timer;
        pauseOverlay = o.pauseOverlay;
        mainCamera = o.mainCamera;
        decoUICamera = o.decoUICamera;
        game = o.game;
        tray = o.tray;
        roomPlay = o.roomPlay;
        panZoom = o.panZoom;
        inputBlocker = o.inputBlocker;
        if (onBuild) onBuild(o);
        if (!withSetups) {
            o.scene->SetTutorialLinker(nullptr);  // the scene as if built without its linker
            if (!realRoomSetup) o.scene->SetRoomController(nullptr);
            o.scene->SetWonderController(nullptr);
            if (!realFindoutSetup) o.scene->SetFindoutController(nullptr);
            return;
        }
        host::GameObject* setups = host::GameObject::Create("Set-ups");
        roomSetup = AddFake<FakeRoomSetup>(setups, o.timer);
        if (loadMap) {
            roomSetup->rooms = o.roomManager;
            roomSetup->bound = o.screenBound;
            roomSetup->loaded = &loaded;
        }
        findoutSetup = AddFake<FakeFindoutSetup>(setups, o.timer);
        wonderSetup = AddFake<FakeWonderSetup>(setups, o.timer);
        tutLinker = AddFake<FakeTutLinker>(setups, o.timer);
        o.scene->SetRoomController(roomSetup.Get());
        o.scene->SetFindoutController(findoutSetup.Get());
        o.scene->SetWonderController(wonderSetup.Get());
        o.scene->SetTutorialLinker(tutLinker.Get());
    });
}

template <class Base>
RoomSceneFixtureOn<Base>::~RoomSceneFixtureOn() {
    this->engine.reset();  // frees the set-ups' waiting tasks before the log and gate they point at
    for (auto* log : {&FakeSetup<IRoomModeSetup>::log, &FakeSetup<IFindoutModeSetup>::log,
                      &FakeSetup<IWonderModeSetup>::log, &FakeSetup<ITutLinkerSceneRoom>::log})
        *log = nullptr;
    for (auto* g : {&FakeSetup<IRoomModeSetup>::gate, &FakeSetup<IFindoutModeSetup>::gate,
                    &FakeSetup<IWonderModeSetup>::gate, &FakeSetup<ITutLinkerSceneRoom>::gate})
        *g = nullptr;
}

template <class Base>
void RoomSceneFixtureOn<Base>::OpenRoom(std::any param) {
    scene.Reset();
    sceneManager->ChangeScene(RoomSceneBuilder::kSceneName, "tip", std::move(param));
    for (int i = 0; i < 30 && !scene; ++i) this->Frame();
    this->Frame();  // the scene's start pass has run
}

template <class Base>
void RoomSceneFixtureOn<Base>::RunChange(int limit) {
    for (int i = 0; i < limit && overlay->IsShowing(); ++i) this->Frame();
    if (!loadMap) return;
    for (int i = 0; i < limit && roomPlay && roomPlay->VisibilityState() != tarn::ui::VisibilityState::Shown; ++i)
        this->Frame();
}

template <class Base>
std::string RoomSceneFixtureOn<Base>::BundleMapText(int room) {
    auto load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(room));
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) this->Frame();
    const VelmoAtlas* atlas = load.Result().Get();
    return atlas ? atlas->GetText(std::to_string(room)) : "";
}

template <class Base>
std::vector<std::string> RoomSceneFixtureOn<Base>::AlertTexts() const {
    return ShownAlertTexts();
}

template <class Base>
void RoomSceneFixtureOn<Base>::LoadDecoTables() {
    ConfigManager::ConfigDeco().LoadFromString(TableText(
        "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
        "CanInAreaFaces\tColliderLayer\tFLColliderRects",
        {"7101\tTable\t7001\tfalse\tIndoor\t2\t1\t1\tfalse\tfalse\t8\tIndoor\t",
         "7102\tVase\t7001\tfalse\tIndoor\t1\t1\t1\ttrue\tfalse\t16\tIndoor\t",
         "7103\tRug\t7001\tfalse\tCarpet\t2\t2\t0\ttrue\ttrue\t4\tCarpet\t",
         "7104\tSofa\t7001\tfalse\tIndoor\t1\t2\t1\tfalse\tfalse\t8\tIndoor\t0_0_1_2",
         "7105\tLamp\t7002\tfalse\tIndoor\t1\t1\t1\ttrue\tfalse\t8\tIndoor\t"}));
    ConfigManager::ConfigDecoArea().LoadFromString(TableText(
        "DecoId\tIsWall\tFace\tSortingLayerName\tFLLocalPosX\tFLLocalPosY\tFLLocalPosZ\tPieceSizeX\t"
        "PieceSizeY\tUseRootSorting\tAlone",
        {"7101\tfalse\tAboveIndoor\tIndoor\t0\t0\t1\t2\t1\tfalse\tfalse"}));
}

template <class Base>
void RoomSceneFixtureOn<Base>::WriteDecoBundles() {
    this->WriteBundle("7001", {"7101", "7102", "7103", "7104", "7104_b", "7104_2", "7104_b_2"});
    this->WriteBundle(RoomManager::kShadowAtlas, {"1_1", "2_1", "2_2"});
}

using RoomSceneFixture = RoomSceneFixtureOn<AtlasFixture>;

}  // namespace velmo::testing
