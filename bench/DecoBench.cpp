// A world of 200 decorations on two rooms: built through the placement search and Apply (behind the
// loading overlay), turned by one step (the rotate buttons) and exported to JSON text (the wonder save).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"

namespace {

using velmo::testing::DecoWorld;

struct BenchWorld {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    std::optional<DecoWorld> world;

    // Two 20 x 20 rooms side by side, each with 50 tables carrying a vase: 200 decorations.
    int Build() {
        world.emplace();
        int placed = 0;
        for (int room = 0; room < 2; ++room) {
            const float x0 = 20.0f * static_cast<float>(room);
            world->AddRoom({x0, 0, 0}, 0, {20, 20, 1});
            for (int i = 0; i < 50; ++i) {
                const float x = x0 + 3.0f * static_cast<float>(i % 6), y = 2.0f * static_cast<float>(i / 6);
                placed += world->Place(world->Create("table", {x, y, 0})) ? 1 : 0;
                placed += world->Place(world->Create("vase", {x, y, 1})) ? 1 : 0;
            }
        }
        return placed;
    }
    void Clear() {
        world.reset();
        engine.world().DestroyAll(false);
    }
};

void BM_DecoWorldBuild200(benchmark::State& state) {
    BenchWorld bench;
    int placed = 0;
    for (auto _ : state) {
        placed = bench.Build();
        state.PauseTiming();
        bench.Clear();
        state.ResumeTiming();
    }
    state.counters["placed"] = placed;
}
BENCHMARK(BM_DecoWorldBuild200)->Unit(benchmark::kMillisecond);

void BM_DecoWorldTurnOneStep(benchmark::State& state) {
    BenchWorld bench;
    state.counters["placed"] = bench.Build();
    int direct = 0;
    for (auto _ : state) {
        direct = (direct + 1) % 4;
        bench.world->manager->SetWorldDirect(direct);
    }
}
BENCHMARK(BM_DecoWorldTurnOneStep)->Unit(benchmark::kMillisecond);

void BM_DecoWorldExportJson(benchmark::State& state) {
    BenchWorld bench;
    state.counters["placed"] = bench.Build();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = bench.world->ExportText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DecoWorldExportJson)->Unit(benchmark::kMicrosecond);

}  // namespace
