// Depth sorting: one Sort of a 200-member group, and the allocations it makes once warmed up.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Allocations.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

namespace {

void BM_IsoGroupSort200(benchmark::State& state) {
    host::Engine engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    velmo::IsoGroupSorting group("Indoor");
    unsigned seed = 12345;
    // A small generator with a fixed seed, so every run sorts the same scene. Unsigned arithmetic
    // wraps without error, and the upper bits are reduced to 0 to 99. The first call gives 36, so
    // the first x is 36 % 30 = 6.
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 100; };
    for (int i = 0; i < 200; ++i) {
        auto* iso = host::GameObject::Create("Deco")->AddComponent<velmo::IsoObject>();
        // Braced lists are evaluated from left to right, so the draws always land on x, y and z in
        // that order.
        iso->SetPosition({static_cast<float>(next() % 30), static_cast<float>(next() % 30),
                          static_cast<float>(next() % 3)});
        iso->SetSize({1.0f + next() % 3, 1.0f + next() % 3, 1.0f});
        group.AddObject(iso);
    }
    group.Sort();  // the first sort of this size may grow the snapshot
    // Read after the warm-up sort, so the growth of the snapshot is not charged to the timed
    // sorts.
    const long before = velmo::bench::AllocationsSoFar();
    for (auto _ : state) {
        group.Sort();
        benchmark::ClobberMemory();
    }
    // Divided by the iterations to give a figure per sort that does not depend on how long the
    // benchmark ran.
    state.counters["allocs_per_sort"] = static_cast<double>(velmo::bench::AllocationsSoFar() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsoGroupSort200)->Unit(benchmark::kMicrosecond);

}  // namespace
