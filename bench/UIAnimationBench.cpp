// UI animation costs: 200 animated components (four channels each) shown in one frame while 2,000 other
// tweens live, for the frame that builds their tweens and for each frame while they run; and the
// kill-by-id scan that every show starts with, on its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace {

using tarn::ui::UIAnimationComponent;

constexpr double kFrame = 1.0 / 60.0;

void EnableAll(tarn::ui::animation::UIAnimation& a, float seconds) {
    a.Move.Enabled = a.Rotate.Enabled = a.Scale.Enabled = a.Fade.Enabled = true;
    a.Move.Duration = a.Rotate.Duration = a.Scale.Duration = a.Fade.Duration = seconds;
}

// 200 hidden components on a phone-sized overlay canvas, and 2,000 endless tweens of other values.
struct ShowScene {
    explicit ShowScene(float showSeconds)
        : engine(host::Engine::Options{std::make_unique<host::NullBackend>(),
                                       std::make_shared<host::ManualClock>()}),
          values(2000, 0.0f) {
        host::Screen::SetResolution(1080, 1920);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("hud");
        {
            host::BuildScope build(engine.world());
            for (int i = 0; i < 200; ++i) {
                host::GameObject* go = host::DefaultControls::CreateUIObject("panel", canvas->transform());
                static_cast<host::RectTransform*>(go->transform())->SetSizeDelta({200, 100});
                go->AddComponent<host::Canvas>();
                go->AddComponent<host::GraphicRaycaster>();
                auto* c = go->AddComponent<UIAnimationComponent>();
                EnableAll(c->ShowBehavior.Animation, showSeconds);
                EnableAll(c->HideBehavior.Animation, showSeconds);
                components.push_back(c);
            }
        }
        for (float& v : values)
            host::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
                .SetLoops(-1, host::LoopType::Yoyo)
                .SetEase(host::Ease::Linear)
                .SetUpdate(true);
        engine.Step(kFrame);
        HideAll();
    }
    void HideAll() {
        for (UIAnimationComponent* c : components) c->Hide(true);
    }
    void ShowAll() {
        for (UIAnimationComponent* c : components) c->Show();
    }

    host::Engine engine;
    std::vector<float> values;
    std::vector<UIAnimationComponent*> components;
};

// Show() on all 200 and the frame after it, when the show routines kill the old ids and build the tweens
// (timed by hand: the instant hides that set up the next round are left out).
void BM_ShowManyBuildFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ShowScene scene(1.0f);
    double showSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.ShowAll();
        const auto shown = Clock::now();
        scene.engine.Step(kFrame);
        const auto end = Clock::now();
        showSeconds += std::chrono::duration<double>(shown - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        scene.HideAll();
    }
    // How much of it the Show() calls take; the rest is the frame.
    state.counters["show_ms"] = benchmark::Counter(showSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowManyBuildFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame while the 800 show tweens run beside the 2,000 others (the show lasts far longer than the run).
void BM_ShowManyRunningFrame(benchmark::State& state) {
    ShowScene scene(1.0e6f);
    scene.ShowAll();
    scene.engine.Step(kFrame);
    for (auto _ : state) scene.engine.Step(kFrame);
    state.counters["tweens"] = host::Tweens::ActiveCount();
}
BENCHMARK(BM_ShowManyRunningFrame)->Unit(benchmark::kMillisecond);

// The same frame with only the 2,000 other tweens, for what the shows add.
void BM_ShowManyBaselineFrame(benchmark::State& state) {
    ShowScene scene(1.0f);
    for (auto _ : state) scene.engine.Step(kFrame);
}
BENCHMARK(BM_ShowManyBaselineFrame)->Unit(benchmark::kMillisecond);

// The 800 kills by id of those shows alone, against the 2,000 other tweens (none of them match).
void BM_ShowManyKillsById(benchmark::State& state) {
    ShowScene scene(1.0f);
    std::vector<host::RectTransform*> targets;
    for (UIAnimationComponent* c : scene.components) targets.push_back(c->RectTransform());
    for (auto _ : state)
        for (host::RectTransform* t : targets)
            tarn::ui::animation::UIAnimator::StopAnimations(t, tarn::ui::animation::AnimationType::Show,
                                                            true);
}
BENCHMARK(BM_ShowManyKillsById)->Unit(benchmark::kMillisecond);

}  // namespace
