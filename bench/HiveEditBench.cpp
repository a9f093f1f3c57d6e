// Edit mode of a home room of 200 decorations (the hive room benchmark's): one drag step into a new cell,
// which asks the placement world for the candidate and shows it on the toolkit, of a selected table with
// its trays and vases (one floor to search) and of a vase (every table and tray top to search); and the home's ray cast at a point over 50 overlapping decorations under a
// screen of UI.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HiveBenchRoom.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace {

using velmo::bench::HiveBench;

struct EditBench {
    HiveBench room;
    velmo::HiveEditManager* manager = nullptr;
    velmo::HiveDecoEdit* table = nullptr;
    velmo::DecoRoot* built = nullptr;

    explicit EditBench(const std::string& decoId) {
        host::GameObject* go = host::GameObject::Create("Hive Edit");
        manager = go->AddComponent<velmo::HiveEditManager>();
        auto* recording = go->AddComponent<velmo::HiveEditRecording>();
        host::GameObject* kitObject = host::GameObject::Create("Tool Kit", go->transform());
        auto* kit = kitObject->AddComponent<velmo::HiveEditToolKit>();
        kit->SetRenderers(host::GameObject::Create("Ring", kitObject->transform())->AddComponent<host::SpriteRenderer>(),
                          host::GameObject::Create("Ok", kitObject->transform())->AddComponent<host::SpriteRenderer>());
        kit->SetEditManager(manager);
        manager->SetAreaManager(room.area);
        manager->SetHiveManager(room.hive);
        manager->SetEditRecording(recording);
        manager->SetEditTool(kit);
        velmo::HiveDecoEdit::Scene scene;
        scene.editManager = manager;
        scene.kit = kit;
        scene.editRecording = recording;
        room.hive->SetEditScene(scene);
        int frames = 0;
        if (!room.ready || room.Build(frames) < 200) return;
        built = room.area->ListRooms().front();
        recording->Setup();
        manager->OpenEdit(built);
        for (velmo::Deco* deco : built->GetAllChilds())
            if (!table && deco->gameObject()->name() == decoId) table = deco->GetComponent<velmo::HiveDecoEdit>();
        if (!table) return;
        manager->SetCurrent(table, std::nullopt, false);
        table->StartMove();
        kit->StartMove();
    }
    // The world point over which the drag snaps to this room cell.
    host::Vector3 Above(float x, float y) const {
        const host::Vector2 w = velmo::IsoWorld::IsoToWorld({x, y, 0});
        return {w.x, w.y - 1, 0};
    }
};

void DragSteps(benchmark::State& state, EditBench& bench) {
    if (!bench.table) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    const host::Vector3 cells[] = {bench.Above(10, 12), bench.Above(11, 12)};
    int step = 0;
    for (auto _ : state) bench.table->Move(cells[step++ & 1]);
    state.counters["decos"] = static_cast<double>(bench.built->GetAllChilds().size());
}

void BM_HiveEditDragStepIntoANewCell200DecosTable(benchmark::State& state) {
    static EditBench bench("1021001");
    DragSteps(state, bench);
}
BENCHMARK(BM_HiveEditDragStepIntoANewCell200DecosTable)->Unit(benchmark::kMicrosecond);

void BM_HiveEditDragStepIntoANewCell200DecosVase(benchmark::State& state) {
    static EditBench bench("2021001");
    DragSteps(state, bench);
}
BENCHMARK(BM_HiveEditDragStepIntoANewCell200DecosVase)->Unit(benchmark::kMicrosecond);

struct RaycastBench {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::HiveFingerRaycaster* raycaster = nullptr;

    RaycastBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::Screen::SetResolution(1080, 1920);
        host::GameObject* cameraObject = host::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<host::Camera>();
        camera->SetOrthographicSize(4);
        camera->SetMain(true);
        cameraObject->AddComponent<host::Physics2DRaycaster>();
        // A screen of UI over the point: a full-screen panel and 30 buttons' worth of images on it.
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        host::Image* panel = host::DefaultControls::CreateImage("Panel", canvas->transform());
        auto* rt = static_cast<host::RectTransform*>(panel->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        for (int i = 0; i < 30; ++i) host::DefaultControls::CreateImage("Image", panel->transform());
        // 50 decorations overlapping at the screen's centre, each an iso object with a trigger.
        for (int i = 0; i < 50; ++i) {
            host::GameObject* go = host::GameObject::Create("Deco");
            go->SetLayer(9 + i % 5);
            go->AddComponent<velmo::IsoObject>()->SetPosition({static_cast<float>(i % 7), static_cast<float>(i / 7), 0});
            go->AddComponent<host::BoxCollider2D>()->SetSize({4, 4});
            go->AddComponent<velmo::FingerEventObjectTrigger>();
        }
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<velmo::HiveFingerRaycaster>();
        raycaster->IgnoreLayerMask = 0;
        engine.Step(1.0 / 60);
    }
};

void BM_HiveRaycast50DecosUnderAFullUi(benchmark::State& state) {
    static RaycastBench bench;
    velmo::FingerEventObjectTrigger* picked = nullptr;
    for (auto _ : state) {
        picked = bench.raycaster->Raycast(540, 960);
        benchmark::DoNotOptimize(picked);
    }
    const std::size_t hits = host::EventSystem::current().RaycastAll(host::Vector2(540, 960)).size();
    state.counters["hits"] = static_cast<double>(hits);
    if (!picked) state.SkipWithError("nothing was picked");
}
BENCHMARK(BM_HiveRaycast50DecosUnderAFullUi)->Unit(benchmark::kMicrosecond);

}  // namespace
