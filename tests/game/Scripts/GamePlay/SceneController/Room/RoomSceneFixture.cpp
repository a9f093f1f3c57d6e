#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo::testing {

namespace {

// The menu stand-in: ready at once.
class MenuController : public host::Behaviour {
public:
    // Set right after the component is added and before Start runs; without it the menu opens
    // unrecorded.
    std::vector<std::string>* calls = nullptr;

protected:
    void Start() override {
        if (calls) calls->push_back("menu");
        // Reports the scene as ready, which the scene manager's change waits for.
        VelmoSceneManager::Instance()->Finish();
    }
};

// Copies the fixture's options into the fake as the scene is built, so changing them later affects
// only the next room scene.
template <class Fake>
Fake* AddFake(host::GameObject* go, const RoomSceneFixture& f, FillShadowGameTimer* timer) {
    Fake* fake = go->AddComponent<Fake>();
    fake->end = f.end;
    fake->totalTime = f.totalTime;
    fake->wonderClock = f.wonderClock;
    fake->timer = timer;
    return fake;
}

}  // namespace

RoomSceneFixture::RoomSceneFixture() {
    // The log and gate are static members of a template, so each interface has its own pair and
    // all four must be pointed at this fixture.
    for (auto* log : {&FakeSetup<IRoomModeSetup>::log, &FakeSetup<IFindoutModeSetup>::log,
                      &FakeSetup<IWonderModeSetup>::log, &FakeSetup<ITutLinkerSceneRoom>::log})
        *log = &calls;
    for (auto* g : {&FakeSetup<IRoomModeSetup>::gate, &FakeSetup<IFindoutModeSetup>::gate,
                    &FakeSetup<IWonderModeSetup>::gate, &FakeSetup<ITutLinkerSceneRoom>::gate})
        *g = &gate;

    tarn::ui::UISampleScene::RegisterTemplates(engine->templates());
    {
        host::BuildScope build(engine->world());
        host::GameObject* process = host::GameObject::Create("Process");
        // The overlay and the UI canvas are children of this object, so they outlive scene changes
        // too, and the plain pointers to the overlay and scene manager stay usable.
        host::Object::DontDestroyOnLoad(process);
        overlay = host::GameObject::Create("Overlay", process->transform())->AddComponent<VelmoOverlayLoading>();
        sceneManager = process->AddComponent<VelmoSceneManager>();
        sceneManager->SetOverlayLoading(overlay);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("UI", process->transform());
        tarn::ui::UISampleScene::Build(*process, *canvas->transform());
    }

    RoomSceneBuilder::Register(*engine);
    auto& scenes = host::SceneManager::Current();
    scenes.RegisterScene("scene_menu", [this] {
        host::GameObject::Create("Menu")->AddComponent<MenuController>()->calls = &calls;
    });
    // Runs again for every room scene opened, so the references always mean the newest one.
    scenes.RegisterScene(RoomSceneBuilder::kSceneName, [this] {
        const RoomSceneBuilder::Objects o = RoomSceneBuilder::Build();
        scene = o.scene;
        roomManager = o.roomManager;
        areaManager = o.areaManager;
        timer = o.timer;
        pauseOverlay = o.pauseOverlay;
        mainCamera = o.mainCamera;
        decoUICamera = o.decoUICamera;
        if (!withSetups) return;
        host::GameObject* setups = host::GameObject::Create("Set-ups");
        roomSetup = AddFake<FakeRoomSetup>(setups, *this, o.timer);
        findoutSetup = AddFake<FakeFindoutSetup>(setups, *this, o.timer);
        wonderSetup = AddFake<FakeWonderSetup>(setups, *this, o.timer);
        tutLinker = AddFake<FakeTutLinker>(setups, *this, o.timer);
        o.scene->SetRoomController(roomSetup.Get());
        o.scene->SetFindoutController(findoutSetup.Get());
        o.scene->SetWonderController(wonderSetup.Get());
        o.scene->SetTutorialLinker(tutLinker.Get());
    });
}

RoomSceneFixture::~RoomSceneFixture() {
    engine.reset();  // frees the set-ups' waiting tasks before the log and gate they point at
    // These statics outlive the fixture, so they are cleared to keep them from pointing at its
    // destroyed members.
    for (auto* log : {&FakeSetup<IRoomModeSetup>::log, &FakeSetup<IFindoutModeSetup>::log,
                      &FakeSetup<IWonderModeSetup>::log, &FakeSetup<ITutLinkerSceneRoom>::log})
        *log = nullptr;
    for (auto* g : {&FakeSetup<IRoomModeSetup>::gate, &FakeSetup<IFindoutModeSetup>::gate,
                    &FakeSetup<IWonderModeSetup>::gate, &FakeSetup<ITutLinkerSceneRoom>::gate})
        *g = nullptr;
}

void RoomSceneFixture::OpenRoom(std::any param) {
    // Emptied first, so that the loop below waits for the new scene and does not stop at once on
    // the old one. If none is built within 30 frames, the reference stays empty.
    scene.Reset();
    sceneManager->ChangeScene(RoomSceneBuilder::kSceneName, "tip", std::move(param));
    for (int i = 0; i < 30 && !scene; ++i) Frame();
    Frame();  // the scene's start pass has run
}

void RoomSceneFixture::RunChange(int limit) {
    // Reaching the limit is not reported; the caller's own checks have to notice that the overlay
    // still shows.
    for (int i = 0; i < limit && overlay->IsShowing(); ++i) Frame();
}

std::vector<std::string> RoomSceneFixture::AlertTexts() const {
    std::vector<std::string> texts;
    for (auto* item : host::GameObject::FindObjectsOfType<tarn::ui::UIAlertItem>())
        if (item->gameObject()->activeInHierarchy())
            for (auto* text : item->gameObject()->GetComponentsInChildren<host::Text>(false))
                if (!text->text().empty()) texts.push_back(text->text());
    return texts;
}

// Cells follow the tab-separated header, and the final collider cell is empty except for the sofa.
// The table's area lies at height 1, equal to its SizeZ, and measures 2 by 1 like the table, which
// gives the vase a top to stand on.
void RoomSceneFixture::LoadDecoTables() {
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

// Only the sofa has back and colour sprites, so the others exercise the fallbacks. The lamp's
// theme 7002 gets no bundle here, and a test that needs it writes its own.
void RoomSceneFixture::WriteDecoBundles() {
    WriteBundle("7001", {"7101", "7102", "7103", "7104", "7104_b", "7104_2", "7104_b_2"});
    WriteBundle(RoomManager::kShadowAtlas, {"1_1", "2_1", "2_2"});
}

}  // namespace velmo::testing
