// Room play's hot path: a drag runs the fit test every frame, one dragged deco against every silhouette of
// the room. 200 silhouettes, five of them of the dragged item in other directions and far away, so each pass
// turns and re-applies the deco five times and fits none (target under 50 µs per pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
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
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    host::Camera* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(8);
    velmo::testing::RoomPlayDecos decos;
    const std::vector<QLXDecoShadow> shadows = Silhouettes200(decos);
    auto* game = host::GameObject::Create("Game")->AddComponent<velmo::FillShadowGame>();
    game->Init(shadows, false);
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

}  // namespace
