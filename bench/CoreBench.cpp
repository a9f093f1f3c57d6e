// Frame costs of the object world: updates, routines, creation and destruction.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Behaviour.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"

namespace {

using namespace host;

// Nothing is drawn and no real time is waited for, so the frames measure the object world itself.
std::unique_ptr<Engine> MakeEngine() {
    return std::make_unique<Engine>(Engine::Options{std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
}

// The smallest useful Update: one addition, so the cost measured is mostly that of reaching it.
struct Spinner : Behaviour {
    float value = 0;
    void Update() override { value += 1.0f; }
};

void BM_FrameWith10kUpdates(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < 10000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    // The first frame runs untimed, so what new components need only once stays out of the result.
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMillisecond);

// Never finishes, so each of the routines is resumed in every frame measured.
Routine EveryFrame() {
    while (true) co_await NextFrame{};
}

void BM_FrameWith10kRoutines(benchmark::State& state) {
    auto engine = MakeEngine();
    // A plain Behaviour carries the routine, so no Update of the benchmark's own adds to the
    // frame.
    for (int i = 0; i < 10000; ++i) GameObject::Create("r")->AddComponent<Behaviour>()->StartRoutine(EveryFrame());
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWith10kRoutines)->Unit(benchmark::kMillisecond);

void BM_CreateAndDestroy10kObjectsWithTwoComponents(benchmark::State& state) {
    auto engine = MakeEngine();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            GameObject* go = GameObject::Create("o");
            go->AddComponent<Spinner>();
            go->AddComponent<Behaviour>();
            Object::Destroy(go);
        }
        // The frame is part of the round, so whatever it does to clear away the destroyed objects
        // is measured, and they can't pile up from one round to the next.
        engine->Step(1.0 / 60);
    }
}
BENCHMARK(BM_CreateAndDestroy10kObjectsWithTwoComponents)->Unit(benchmark::kMillisecond);

}  // namespace
