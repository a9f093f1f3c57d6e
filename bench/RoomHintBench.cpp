// The room's aids: choosing a hint in a large room, and a frame of an automatic fill in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/tween/LoopType.h"
#include "host/tween/Tweens.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"

namespace {

using velmo::QLXDeco;
using velmo::QLXDecoShadow;

// 200 silhouettes of distinct items on a grid; the decos stay where they were made.
std::vector<QLXDecoShadow> Silhouettes200(velmo::testing::RoomPlayDecos& decos) {
    std::vector<QLXDecoShadow> shadows;
    shadows.reserve(200);
    for (int i = 0; i < 200; ++i) {
        const int id = 3000 + i;
        const host::Vector3 at{static_cast<float>(2 + (i % 20)), static_cast<float>(2 + (i / 20) * 2), 0};
        QLXDeco* deco = decos.Create("table", id, at, 0);
        shadows.emplace_back(deco, id, 0, deco->Spr()->sprite(), 0);
    }
    return shadows;
}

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
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    host::Camera* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(8);
    velmo::testing::RoomPlayDecos decos;
    const std::vector<QLXDecoShadow> shadows = Silhouettes200(decos);
    auto* game = host::GameObject::Create("Game")->AddComponent<velmo::FillShadowGame>();
    game->Init(shadows, false);
    QLXDeco* loose = decos.Create("table", shadows.back().Id, {0, 0, 0}, 0);
    // The hop of the automatic fill, over and over: power 0.2, one jump, 0.5 s.
    host::Tweens::Jump(loose->transform(), shadows.back().Deco()->transform()->position(), 0.2f, 1, 0.5f)
        .SetLoops(-1, host::LoopType::Restart);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameOf200DecorationRoomDuringAnAutomaticFillsJump)->Unit(benchmark::kMicrosecond);

}  // namespace
