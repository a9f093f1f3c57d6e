// Path-finding on a 100 x 100 grid, every cell free and diagonals linked: one search corner to corner, the
// same search by a plain reference A* over the same neighbour lists, and the grid's Setup.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <vector>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "kit/Isometric/IsoTools/AStar/AStarManager.h"

namespace {

using velmo::AStarManager;

// Owns an engine on the null backend with a manual clock, and one AStarManager covering 100 x 100
// cells. Init and Setup are left to each benchmark, so that BM_AStarSetup can time Setup alone.
struct Grid {
    Grid()
        : engine(host::Engine::Options{std::make_unique<host::NullBackend>(),
                                       std::make_shared<host::ManualClock>()}) {
        host::BuildScope build(engine.world());
        manager = host::GameObject::Create("Grid")->AddComponent<AStarManager>();
        manager->startIsoPos = {99, 99};
        manager->size = {100, 100};
        manager->diagonal = true;
    }
    host::Engine engine;
    AStarManager* manager;
};

// Textbook A*: binary heap, every step costing 1, and the admissible Chebyshev estimate (a diagonal step
// also costs 1). Answers the number of nodes it expanded; the path length lands in `steps`.
int ReferenceSearch(const AStarManager::Node* start, const AStarManager::Node* goal, int cells, int& steps) {
    struct Entry {
        float f;
        unsigned order;
        const AStarManager::Node* node;
        // priority_queue hands out its greatest entry, so the comparison is reversed: the smallest
        // f comes out first, and among equal f the one pushed earliest. Of two entries with f 99
        // and orders 3 and 7, order 3 is taken.
        bool operator<(const Entry& o) const { return f > o.f || (f == o.f && order > o.order); }
    };
    const auto estimate = [goal](const AStarManager::Node* n) {
        return std::max(std::fabs(n->isoPos.x - goal->isoPos.x), std::fabs(n->isoPos.y - goal->isoPos.y));
    };
    // Node keys index both arrays, so they must lie between 0 and cells - 1. INFINITY marks a cell
    // not reached yet, which any first route improves on.
    std::vector<float> g(static_cast<std::size_t>(cells), INFINITY);
    std::vector<bool> closed(static_cast<std::size_t>(cells), false);
    std::priority_queue<Entry> open;
    unsigned order = 0;
    g[static_cast<std::size_t>(start->key)] = 0;
    open.push({estimate(start), order++, start});
    int expanded = 0;
    while (!open.empty()) {
        const AStarManager::Node* current = open.top().node;
        open.pop();
        // A cell is pushed again when a shorter way to it turns up, while its older entry stays in
        // the heap. Dropping entries of closed cells here keeps each cell counted once in
        // expanded.
        if (closed[static_cast<std::size_t>(current->key)]) continue;
        closed[static_cast<std::size_t>(current->key)] = true;
        ++expanded;
        if (current == goal) {
            // Every move costs 1, so g at the goal is the number of moves: 99 from corner to
            // corner, all of them diagonal.
            steps = static_cast<int>(g[static_cast<std::size_t>(current->key)]);
            return expanded;
        }
        const float next = g[static_cast<std::size_t>(current->key)] + 1.0f;
        for (const AStarManager::Node* n : current->emptyNodes) {
            auto& known = g[static_cast<std::size_t>(n->key)];
            if (closed[static_cast<std::size_t>(n->key)] || !(next < known)) continue;
            known = next;
            open.push({next + estimate(n), order++, n});
        }
    }
    // The heap ran dry without meeting the goal: the count is still answered, but steps keeps the
    // value the caller had in it.
    return expanded;
}

void BM_AStarCornerToCorner(benchmark::State& state) {
    Grid grid;
    grid.manager->Init();
    grid.manager->Setup();
    std::size_t steps = 0;
    for (auto _ : state) {
        auto path = grid.manager->FindByIsoPos({99, 99, 0}, {0, 0, 0}, nullptr);
        // A null path is reported as 0 steps instead of being dereferenced.
        steps = path ? path->stack.size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["expanded"] = grid.manager->LastExpandedCount();
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_AStarCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_AStarReferenceCornerToCorner(benchmark::State& state) {
    Grid grid;
    grid.manager->Init();
    grid.manager->Setup();
    const auto start = grid.manager->NodeAt(0, 0);
    const auto goal = grid.manager->NodeAt(99, 99);
    int expanded = 0, steps = 0;
    for (auto _ : state) {
        // The raw pointers stay valid because start and goal hold the nodes for the whole loop.
        expanded = ReferenceSearch(start.get(), goal.get(), 100 * 100, steps);
        benchmark::DoNotOptimize(expanded);
    }
    state.counters["expanded"] = expanded;
    state.counters["steps"] = steps;
}
BENCHMARK(BM_AStarReferenceCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_AStarSetup(benchmark::State& state) {
    Grid grid;
    grid.manager->Init();
    for (auto _ : state) {
        // Setup repeats on one grid after a single Init, so every round but the first runs over a
        // grid that was already set up.
        grid.manager->Setup();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AStarSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
