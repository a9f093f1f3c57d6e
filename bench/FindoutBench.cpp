// Find-out play in a built room scene on the packed game content, for a room of 200 decorations (two
// 30 x 30 rooms, 100 small floor decorations each): one tap on a decoration that is not wanted (the ray
// cast through the event system and the examination of its hits, with the wrong-tap cross), and the
// size-stratified choice of 20 wanted items out of the 200 silhouettes.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutTurnModeController.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/EventSystem.h"

namespace {

struct FindoutBench : velmo::bench::RoomSceneBench {
    FindoutBench() {
        if (!ready) return;
        const std::string map = velmo::bench::MixedRoomMap200([this](const std::string& name) { return Atlas(name); });
        velmo::bench::PreloadMapThemes(map, [this](const std::string& name) { return Atlas(name); });
        auto setup = scene.findoutController->Init(100000, map);
        velmo::bench::StepUntilDone(engine, setup);
        ready = setup.IsCompleted() && setup.Result() && scene.game->ListDecoShadows().size() > 200;
    }

    // The screen point over a decoration of an item nobody wants, with ten decorations or so under it.
    std::optional<host::Vector2> WrongPoint() const {
        const auto& wanted = scene.game->DecosShadowNeeded();
        for (const velmo::QLXDecoShadow& s : scene.game->ListDecoShadows()) {
            const bool isWanted = std::any_of(wanted.begin(), wanted.end(), [&](const velmo::QLXDecoShadow& w) {
                return w.Id == s.Id && w.Color == s.Color;
            });
            if (isWanted || !s.Deco()) continue;
            const host::Vector3 p = scene.mainCamera->WorldToScreenPoint(s.Deco()->Spr()->bounds().center);
            return host::Vector2{p.x, p.y};
        }
        return std::nullopt;
    }
};

FindoutBench& Bench() {
    static FindoutBench bench;
    return bench;
}

void BM_FindoutTapOn200Decos(benchmark::State& state) {
    FindoutBench& bench = Bench();
    const std::optional<host::Vector2> point = bench.ready ? bench.WrongPoint() : std::nullopt;
    if (!point) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    std::size_t hits = 0;
    for (auto _ : state) {
        bench.scene.game->OnFindoutTap(*point);
        state.PauseTiming();
        bench.scene.game->RestartFindingFailureTimer();  // no penalty: the next tap is the first again
        state.ResumeTiming();
    }
    hits = host::EventSystem::current().RaycastAll(*point).size();
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_FindoutTapOn200Decos)->Unit(benchmark::kMicrosecond);

void BM_FindoutRandomChoice20Of200(benchmark::State& state) {
    FindoutBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    const std::vector<velmo::QLXDecoShadow> shadows(bench.scene.game->ListDecoShadows().begin(),
                                                    bench.scene.game->ListDecoShadows().begin() + 200);
    std::size_t wanted = 0;
    for (auto _ : state) {
        const auto chosen = velmo::FindoutTurnModeController::GetRandomDeco(20, shadows);
        wanted = chosen ? chosen->size() : 0;
        benchmark::DoNotOptimize(wanted);
    }
    state.counters["wanted"] = static_cast<double>(wanted);
}
BENCHMARK(BM_FindoutRandomChoice20Of200)->Unit(benchmark::kMicrosecond);

}  // namespace
