// UI costs: a layout rebuild of a canvas of 2,000 elements in nested layout groups (all of it, and after
// one element changed), and a raycast at a point over 2,000 elements.

#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/EventSystem.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransform.h"
#include "host/ui/VerticalLayoutGroup.h"

namespace {

using namespace host;

// 40 rows of 49 images in a column: 2,000 elements with the rows.
struct NestedCanvas {
    // With the row objects counted, 40 rows of 49 cells give 40 * (49 + 1) = 2,000 elements; the
    // column holding them is extra.
    static constexpr int kRows = 40;
    static constexpr int kPerRow = 49;

    NestedCanvas()
        : engine(Engine::Options{std::make_unique<NullBackend>(), std::make_shared<ManualClock>()}) {
        Screen::SetResolution(1080, 1920);
        canvas = DefaultControls::CreateCanvas("Canvas");
        GameObject* columnGo = DefaultControls::CreateUIObject("column", canvas->transform());
        column = static_cast<RectTransform*>(columnGo->transform());
        // Anchors at opposite corners with a zero size delta stretch the column over the whole
        // canvas. BM_LayoutFullRebuild later replaces this with a fixed width.
        column->SetAnchorMin({0, 0});
        column->SetAnchorMax({1, 1});
        column->SetSizeDelta({0, 0});
        columnGo->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
        for (int r = 0; r < kRows; ++r) {
            GameObject* row = DefaultControls::CreateUIObject("row", column);
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(1);
            for (int i = 0; i < kPerRow; ++i) {
                Image* image = DefaultControls::CreateImage("cell", row->transform());
                auto* e = image->gameObject()->AddComponent<LayoutElement>();
                e->SetPreferredWidth(20);
                e->SetPreferredHeight(40);
                // After both loops this is the final cell of the final row, the one element
                // BM_LayoutOneElementChanged alters.
                last = e;
            }
        }
        // One frame is stepped during construction, so its first-time work stays out of the timed
        // loops.
        engine.Step(1.0 / 60);
    }

    // The engine must exist before the constructor body creates any objects. The pointers below
    // are plain references into its scene and are not deleted here.
    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
    LayoutElement* last = nullptr;
};

void BM_LayoutFullRebuild(benchmark::State& state) {
    NestedCanvas ui;
    float width = 1000;
    for (auto _ : state) {
        // A new width moves and resizes every element.
        width = width == 1000 ? 1001 : 1000;
        // With both horizontal anchors at 0, the size delta is the width itself and no longer an
        // addition to the canvas width.
        ui.column->SetAnchorMax({0, 1});
        ui.column->SetSizeDelta({width, 0});
        LayoutRebuilder::ForceRebuildLayoutImmediate(*ui.column);
    }
    state.counters["elements"] = NestedCanvas::kRows * (NestedCanvas::kPerRow + 1);
}
BENCHMARK(BM_LayoutFullRebuild)->Unit(benchmark::kMicrosecond);

void BM_LayoutOneElementChanged(benchmark::State& state) {
    NestedCanvas ui;
    float preferred = 20;
    for (auto _ : state) {
        // The cells start at 20, so the first pass sets 21 and each later pass flips the value.
        // Every iteration therefore makes a real change.
        preferred = preferred == 20 ? 21 : 20;
        ui.last->SetPreferredWidth(preferred);  // queues the layout root
        // The update is run directly, not through Engine::Step, so that the rest of a frame is not
        // timed.
        CanvasUpdateRegistry::Instance().UpdateCanvases();
    }
}
BENCHMARK(BM_LayoutOneElementChanged)->Unit(benchmark::kMicrosecond);

void BM_RaycastOver2000Elements(benchmark::State& state) {
    NestedCanvas ui;
    const Vector2 point(500, 1000);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto results = EventSystem::current().RaycastAll(point);
        // The scene and the point stay fixed, so the count from the last pass is enough for the
        // counter.
        hits = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastOver2000Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
