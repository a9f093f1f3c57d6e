// Room play's hot paths: a drag runs the fit test every frame, one dragged deco against every silhouette of
// the room; a hint chooses its silhouette; an automatic fill's deco hops onto its silhouette.
// The drag: 200 silhouettes, five of them of the dragged item in other directions and far away, so each pass
// turns and re-applies the deco five times and fits none (target under 50 µs per pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/tween/LoopType.h"
#include "host/tween/Tweens.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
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
