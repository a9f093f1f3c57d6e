// The gesture set's frame with ten fingers down and moving: every recogniser kind registered, as a scene
// with every gesture enabled would have them.

#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/input/LongPressGestureRecognizer.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/RotateGestureRecognizer.h"
#include "host/input/ScaleGestureRecognizer.h"
#include "host/input/SwipeGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"

namespace {

void BM_GestureFrameTenFingers(benchmark::State& state) {
    using namespace host;
    Engine engine({std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
    GestureSet& set = GestureSet::Instance();
    auto tap = std::make_shared<TapGestureRecognizer>();
    auto doubleTap = std::make_shared<TapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    // The single tap has to wait until the double tap has failed, which brings the dependency
    // between recognisers into the measured frame.
    tap->RequireGestureRecognizerToFail(doubleTap);
    set.AddGesture(tap);
    set.AddGesture(doubleTap);
    set.AddGesture(std::make_shared<PanGestureRecognizer>());
    set.AddGesture(std::make_shared<ScaleGestureRecognizer>());
    set.AddGesture(std::make_shared<LongPressGestureRecognizer>());
    set.AddGesture(std::make_shared<SwipeGestureRecognizer>());
    set.AddGesture(std::make_shared<RotateGestureRecognizer>());
    int events = 0;
    // A subscriber on every recogniser makes event delivery part of the cost. The count is passed
    // to DoNotOptimize at the end so that the work is kept.
    for (const auto& g : set.gestures()) g->onStateUpdated.Subscribe([&](GestureRecognizer&) { ++events; });

    constexpr int kFingers = 10;
    // The fingers go down, 100 apart, and get a frame of their own before timing starts, so the
    // loop sees only moves.
    for (int f = 0; f < kFingers; ++f) Input::InjectTouch(f, {100.0f * f, 100.0f}, TouchPhase::Began);
    engine.Step(1.0 / 60);
    float y = 100;
    for (auto _ : state) {
        y += 3;
        for (int f = 0; f < kFingers; ++f)
            Input::InjectTouch(f, {100.0f * f + y * 0.1f * f, y}, TouchPhase::Moved);
        engine.Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_GestureFrameTenFingers);

}  // namespace
