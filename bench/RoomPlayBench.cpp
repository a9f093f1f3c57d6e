// Room play's hot paths: a drag runs the fit test every frame, one dragged deco against every silhouette of
// the room; a hint chooses its silhouette; an automatic fill's deco hops onto its silhouette.
// The drag: 200 silhouettes, five of them of the dragged item in other directions and far away, so each pass
// turns and re-applies the deco five times and fits none (target under 50 µs per pass). The whole engine
// step of that drag (finger, fit test, sort and draw list) is measured against the same sort and command
// list built bare, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/Allocations.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Transform.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/storage/PlayerPrefs.h"
#include "host/tween/LoopType.h"
#include "host/tween/Tweens.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"

namespace {

using velmo::QLXDeco;
using velmo::QLXDecoShadow;

// 200 silhouettes on a grid; every 40th is of the dragged table, in another direction.
std::vector<QLXDecoShadow> Silhouettes200(velmo::testing::RoomPlayDecos& decos) {
    std::vector<QLXDecoShadow> shadows;
    shadows.reserve(200);
    for (int i = 0; i < 200; ++i) {
        const bool same = i % 40 == 39;
        const int id = same ? velmo::testing::kTable : 3000 + i;
        const host::Vector3 at{static_cast<float>(2 + (i % 20)), static_cast<float>(2 + (i / 20) * 2), 0};
        QLXDeco* deco = decos.Create("table", id, at, same ? 1 + (i / 40) % 3 : 0);
        shadows.emplace_back(deco, id, 0, deco->Spr()->sprite(), 0);
    }
    return shadows;
}

// A 200-decoration room on the null backend: the engine, the main camera and the puzzle dealt the 200
// silhouettes.
struct Room200 {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::testing::RoomPlayDecos decos;
    std::vector<QLXDecoShadow> shadows;
    velmo::FillShadowGame* game = nullptr;

    Room200() {
        host::Camera* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        camera->SetMain(true);
        camera->SetOrthographicSize(8);
        shadows = Silhouettes200(decos);
        game = host::GameObject::Create("Game")->AddComponent<velmo::FillShadowGame>();
        game->Init(shadows, false);
    }
};

void BM_IsFitOneDragAgainst200Silhouettes(benchmark::State& state) {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::testing::RoomPlayDecos decos;
    const std::vector<QLXDecoShadow> shadows = Silhouettes200(decos);
    QLXDeco* dragged = decos.Create("table", velmo::testing::kTable, {0, 0, 0}, 0);
    int fits = 0;
    for (auto _ : state) {
        for (const QLXDecoShadow& shadow : shadows) fits += shadow.IsFit(dragged) ? 1 : 0;
        benchmark::DoNotOptimize(fits);
    }
    state.counters["fits"] = fits;
}
BENCHMARK(BM_IsFitOneDragAgainst200Silhouettes)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One frame of a drag on a 200-decoration room, as the puzzle runs it: the finger to the world, the deco
// moved above it, the first fitting silhouette looked up among all 200, the glow switched (target under
// 1 ms).
void BM_DragFrameOn200DecorationRoom(benchmark::State& state) {
    Room200 room;
    velmo::testing::RoomPlayDecos& decos = room.decos;
    velmo::FillShadowGame* game = room.game;
    QLXDeco* dragged = decos.Create("table", velmo::testing::kTable, {0, 0, 0}, 0);
    float x = 0;
    for (auto _ : state) {
        x = x > 500 ? 0 : x + 1;
        dragged->transform()->SetPosition(velmo::FingerEventSystem::GetWorldPos({x, 300}) + host::Vector3{0, 1, 0});
        const QLXDecoShadow* fit = game->FindFitShadow(dragged);
        dragged->SetGlowEffect(fit != nullptr);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_DragFrameOn200DecorationRoom)->Unit(benchmark::kMicrosecond);

// A finger dragging a deco over the 200-decoration room through the gesture hub's pan, the deco carried
// above the finger and glowing over a fitting silhouette as the puzzle carries it.
struct DragOver200 {
    Room200 room;
    QLXDeco* dragged = nullptr;
    host::Vector2 finger{100, 300};

    DragOver200() {
        host::Screen::SetResolution(540, 960);
        dragged = room.decos.Create("table", velmo::testing::kTable, {0, 0, 0}, 0);
        auto* hub = host::GameObject::Create("FingerEventSystem")->AddComponent<velmo::FingerEventSystem>();
        velmo::FillShadowGame* game = room.game;
        QLXDeco* deco = dragged;
        hub->onPan.Subscribe(hub, [game, deco](host::GestureRecognizer& pan) {
            if (pan.State() != host::GestureRecognizerState::Executing) return;
            deco->transform()->SetPosition(velmo::FingerEventSystem::GetWorldPos(pan.FocusPosition()) +
                                           host::Vector3{0, 1, 0});
            deco->SetGlowEffect(game->FindFitShadow(deco) != nullptr);
        });
        room.engine.Step(1.0 / 60);
        host::Input::InjectTouch(0, finger, host::TouchPhase::Began);
        room.engine.Step(1.0 / 60);
        for (int i = 0; i < 10; ++i) Step();  // past the pan's threshold, and every cache warm
        host::PlayerPrefs::Save();  // the play counter is written: no writer thread runs while measured
    }
    // One frame of the finger moving on.
    void Step() {
        finger.x = finger.x > 440 ? 100 : finger.x + 3;
        host::Input::InjectTouch(0, finger, host::TouchPhase::Moved);
        room.engine.Step(1.0 / 60);
    }
    const host::DrawList& list() { return room.engine.Service<host::FrameRenderer>().drawList(); }
};

// The whole engine step while the deco is dragged; a steady frame allocates nothing (target under 20 µs
// and within 5x of the bare list below).
void BM_EngineStepOf200DecorationRoomWhileDragging(benchmark::State& state) {
    DragOver200 drag;
    const host::Vector3 start = drag.dragged->transform()->position();
    const long before = velmo::bench::AllocationsSoFar();
    for (auto _ : state) drag.Step();
    const long allocations = velmo::bench::AllocationsSoFar() - before;
    state.counters["commands"] = static_cast<double>(drag.list().commands.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (drag.dragged->transform()->position() == start)
        state.SkipWithError("the deco did not follow the finger");
}
BENCHMARK(BM_EngineStepOf200DecorationRoomWhileDragging)->Unit(benchmark::kMicrosecond);

// The draw list alone of that drag's frames: the dragged deco moves, the list is built again; it must
// allocate nothing once warm.
void BM_DrawListOf200DecorationRoomWhileDragging(benchmark::State& state) {
    DragOver200 drag;
    host::FrameRenderer& renderer = drag.room.engine.Service<host::FrameRenderer>();
    host::Transform* moved = drag.dragged->transform();
    const host::Vector3 at = moved->position();
    float x = 0;
    const long before = velmo::bench::AllocationsSoFar();
    for (auto _ : state) {
        x = x > 2 ? 0 : x + 0.01f;
        moved->SetPosition(at + host::Vector3{x, 0, 0});
        benchmark::DoNotOptimize(renderer.Build().commands.data());
    }
    const long allocations = velmo::bench::AllocationsSoFar() - before;
    state.counters["commands"] = static_cast<double>(renderer.drawList().commands.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("a steady draw list allocated");
}
BENCHMARK(BM_DrawListOf200DecorationRoomWhileDragging)->Unit(benchmark::kMicrosecond);

// The least work the same frame's list needs: the drag frame's sprites with their integer sort keys in
// hierarchy-like (shuffled) order, sorted and written into a kept command list.
void BM_EngineStepOf200DecorationRoomWhileDraggingBareBaseline(benchmark::State& state) {
    struct Bare {
        std::uint64_t key;
        host::DrawCommand command;
    };
    std::vector<Bare> source;
    {
        DragOver200 drag;
        std::uint64_t rank = 0;
        for (const host::DrawCommand& c : drag.list().commands) source.push_back({rank++, c});
    }
    std::shuffle(source.begin(), source.end(), std::mt19937(54));
    std::vector<const Bare*> order(source.size());
    std::vector<host::DrawCommand> commands;
    commands.reserve(source.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < source.size(); ++i) order[i] = &source[i];
        std::sort(order.begin(), order.end(), [](const Bare* a, const Bare* b) { return a->key < b->key; });
        commands.clear();
        for (const Bare* b : order) {
            host::DrawCommand& c = commands.emplace_back();
            const host::DrawCommand& from = b->command;
            c.camera = from.camera;
            c.source = from.source;
            c.sprite = from.sprite;
            c.material = from.material;
            c.color = from.color;
            std::copy(std::begin(from.corners), std::end(from.corners), std::begin(c.corners));
            c.worldRect = from.worldRect;
            c.sortingOrder = from.sortingOrder;
            c.flipX = from.flipX;
            c.flipY = from.flipY;
            c.drawMode = from.drawMode;
            c.pixelScale = from.pixelScale;
        }
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["commands"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_EngineStepOf200DecorationRoomWhileDraggingBareBaseline)->Unit(benchmark::kMicrosecond);

// The hint's choice in a room of 200 silhouettes and a tray of 200 entries of which only the last has a
// silhouette: every entry is tried against every silhouette (target under 0.5 ms).
void BM_GetListCanHintShadowOnlyTheLastOf200(benchmark::State& state) {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::testing::RoomPlayDecos decos;
    const std::vector<QLXDecoShadow> shadows = Silhouettes200(decos);
    host::GameObject* go = host::GameObject::Create("Game");
    auto* tray = go->AddComponent<velmo::UIDecoScroll>();
    for (int i = 0; i < 199; ++i) {
        auto entry = std::make_shared<velmo::UIDecoScroll::Info>();
        entry->Id = 9000 + i;  // no silhouette of these
        tray->LstInfos.push_back(entry);
    }
    auto last = std::make_shared<velmo::UIDecoScroll::Info>();
    last->Id = shadows.back().Id;
    tray->LstInfos.push_back(last);
    auto* game = go->AddComponent<velmo::FillShadowGame>();
    velmo::FillShadowGame::Scene scene;
    scene.RoomDecoScroll = tray;
    game->SetScene(scene);
    game->Init(shadows, false);
    auto* hint = go->AddComponent<velmo::FillShadowGameHint>();
    hint->SetGameController(game);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<QLXDecoShadow> list = hint->GetListCanHintShadow(1);
        found += list.size();
        benchmark::DoNotOptimize(list.data());
    }
    if (found != static_cast<std::size_t>(state.iterations())) state.SkipWithError("the last entry was not found");
}
BENCHMARK(BM_GetListCanHintShadowOnlyTheLastOf200)->Unit(benchmark::kMicrosecond);

// One frame of a 200-decoration room while an automatic fill's deco hops onto its silhouette: the whole
// engine step (routines, the jump tween, depth and the draw list) on the null backend (target under 2 ms).
void BM_FrameOf200DecorationRoomDuringAnAutomaticFillsJump(benchmark::State& state) {
    Room200 room;
    host::Engine& engine = room.engine;
    velmo::testing::RoomPlayDecos& decos = room.decos;
    const std::vector<QLXDecoShadow>& shadows = room.shadows;
    QLXDeco* loose = decos.Create("table", shadows.back().Id, {0, 0, 0}, 0);
    // The hop of the automatic fill, over and over: power 0.2, one jump, 0.5 s.
    host::Tweens::Jump(loose->transform(), shadows.back().Deco()->transform()->position(), 0.2f, 1, 0.5f)
        .SetLoops(-1, host::LoopType::Restart);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameOf200DecorationRoomDuringAnAutomaticFillsJump)->Unit(benchmark::kMicrosecond);

}  // namespace
