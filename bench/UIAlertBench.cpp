// Toast alerts on the sample UI root (540 x 960): 100 alerts queued over 50 s of game time at 60 fps,
// and a steady frame while four toasts rise. Toasts are pooled, so only the first four are ever built:
// "objectsCreated" counts the game objects made after the root was built.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// One alert every 0.5 s: 30 frames.
constexpr int kFramesPerAlert = 30;

int ObjectCount() {
    return static_cast<int>(host::GameObject::FindObjectsOfType<host::Transform>(true).size());
}

struct AlertScene {
    AlertScene()
        : engine(host::Engine::Options{std::make_unique<host::NullBackend>(),
                                       std::make_shared<host::ManualClock>()}) {
        host::Screen::SetResolution(540, 960);
        tarn::ui::UISampleScene::RegisterTemplates(engine.templates());
        {
            host::BuildScope build(engine.world());
            host::GameObject* root = host::GameObject::Create("UI Root");
            host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas", root->transform());
            tarn::ui::UISampleScene::Build(*root, *canvas->transform());
        }
        engine.Step(kFrame);
        built = ObjectCount();
    }
    ~AlertScene() { host::Debug::ResetSinks(); }

    // One frame, queuing an alert on every kFramesPerAlert-th.
    void Step() {
        if (frame++ % kFramesPerAlert == 0)
            tarn::ui::UIManager::ShowAlertMessage("Alert " + std::to_string(frame),
                                                  tarn::ui::AlertType::Normal);
        engine.Step(kFrame);
    }

    host::Engine engine;
    int built = 0;
    int frame = 0;
};

void BM_AlertQueue100Over50s(benchmark::State& state) {
    int created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<AlertScene>();
        state.ResumeTiming();
        for (int i = 0; i < 100 * kFramesPerAlert; ++i) scene->Step();
        state.PauseTiming();
        created = ObjectCount() - scene->built;
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objectsCreated"] = created;
    state.counters["frames"] = 100 * kFramesPerAlert;
}
BENCHMARK(BM_AlertQueue100Over50s)->Unit(benchmark::kMillisecond);

void BM_AlertFrameWithFourRising(benchmark::State& state) {
    AlertScene scene;
    // Past the first 2 s, four toasts are always on screen.
    for (int i = 0; i < 5 * kFramesPerAlert; ++i) scene.Step();
    const int before = ObjectCount();
    for (auto _ : state) scene.Step();
    state.counters["objectsCreated"] = ObjectCount() - before;
    state.counters["toastsMade"] = (before - scene.built) / 5.0;
}
BENCHMARK(BM_AlertFrameWithFourRising)->Unit(benchmark::kMicrosecond);

}  // namespace
