// A home room as the hive view builds every room when it first opens: HiveManager::CreateARoom and
// CreateAndApplyARoom of a room with its tile and wallpaper groups and a saved layout of 200 decorations
// over three levels (16 tables, 64 trays on them and 10 pictures on the wallpaper, 110 vases on the
// trays), on the packed game content and the null backend. Warm: every atlas loaded already; cold: the
// atlases cleared first, so the build waits for their bundles over frames.
#include <benchmark/benchmark.h>

#include "bench/HiveBenchRoom.h"

namespace {

using velmo::bench::HiveBench;

HiveBench& Bench() {
    static HiveBench bench;
    return bench;
}

void BM_HiveRoomBuild200DecosWarmAtlases(benchmark::State& state) {
    HiveBench& bench = Bench();
    if (!bench.ready || !bench.LoadAtlases()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    int standing = 0, frames = 0;
    for (auto _ : state) {
        standing = bench.Build(frames);
        if (standing < 0 || frames > 0) {
            state.SkipWithError("the room did not build at once");
            return;
        }
        state.PauseTiming();
        bench.Clear();
        state.ResumeTiming();
    }
    state.counters["standing"] = standing;
}
BENCHMARK(BM_HiveRoomBuild200DecosWarmAtlases)->Unit(benchmark::kMillisecond);

void BM_HiveRoomBuild200DecosColdAtlases(benchmark::State& state) {
    HiveBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    int standing = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.atlases->ClearAll();
        bench.engine.Step(1.0 / 60);
        state.ResumeTiming();
        standing = bench.Build(frames);
        if (standing < 0) {
            state.SkipWithError("the room did not finish");
            return;
        }
        state.PauseTiming();
        bench.Clear();
        state.ResumeTiming();
    }
    state.counters["standing"] = standing;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HiveRoomBuild200DecosColdAtlases)->Unit(benchmark::kMillisecond);

}  // namespace
