// The tween manager's cost per frame: many running float tweens, and many sequences.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/tween/TweenManager.h"
#include "host/tween/Tweens.h"

namespace {

using namespace host;

// Measures the tween manager by calling its Update directly with a 1/60 s step, so no other engine
// work enters the loop. Each benchmark makes an engine first, then starts endless tweens that
// write into a local vector of floats, and only then fetches the current manager.
std::unique_ptr<Engine> MakeEngine() {
    return std::make_unique<Engine>(
        Engine::Options{std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
}

// 10,000 float tweens that never end (yoyo for ever), each writing its own value.
void BM_TweenUpdateFloats(benchmark::State& state) {
    auto engine = MakeEngine();
    const auto count = static_cast<std::size_t>(state.range(0));
    // Sized once and not resized afterwards, because the tweens keep raw pointers to its elements.
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // Durations rise by 0.1 ms per tween, from 0.5 s to about 1.5 s at 10,000, which spreads
        // the turning points over many frames.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state) {
        manager.Update(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TweenUpdateFloats)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1,000 sequences of five tweens (a move, two joined tweens, an interval and a callback), looping for ever.
void BM_TweenUpdateSequences(benchmark::State& state) {
    auto engine = MakeEngine();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count * 5, 0.0f);
    int calls = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Sequence s = Tweens::Sequence().SetLoops(-1, LoopType::Yoyo);
        for (int k = 0; k < 5; ++k) {
            float* v = &values[i * 5 + static_cast<std::size_t>(k)];
            Tween t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.3f);
            // The third tween runs alongside the second, so five tweens of 0.3 s fill four slots:
            // 1.2 s, or 1.3 s with the interval.
            if (k == 2)
                s.Join(t);
            else
                s.Append(t);
        }
        s.AppendInterval(0.1f).AppendCallback([&calls] { ++calls; });
    }
    TweenManager& manager = TweenManager::Current();
    for (auto _ : state) {
        manager.Update(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // An item here is a whole sequence, not one of its five tweens.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TweenUpdateSequences)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
