// Cost of scrolling a virtualised list of 10,000 rows (an image and a text each) on a 720 x 1280 screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"

namespace {

using namespace host;

// Measures what one frame costs when a long list moves by a little or by a whole screen, with a
// null backend and a clock driven by hand. ListScene builds the engine, canvas and list once,
// before the timed loop; each iteration then sets a new scroll offset and steps one frame. Report
// runs after the loop and shows how many views the pool made beside how many are in use.
constexpr int kRows = 10000;
constexpr float kScreen = 1280.0f;

struct ListScene {
    std::unique_ptr<Engine> engine;
    LoopListView* list = nullptr;

    ListScene() {
        engine = std::make_unique<Engine>(
            Engine::Options{std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
        Screen::SetResolution(720, 1280);
        // The name is the key that the list callback passes to NewListViewItem, and the callback
        // writes to the Text child made here, so both have to stay in step with it.
        engine->templates().Register("Row", [] {
            Image* row = DefaultControls::CreateImage("Row");
            static_cast<RectTransform*>(row->transform())->SetSizeDelta({720, 120});
            DefaultControls::CreateText("Label", row->transform());
            return row->gameObject();
        });
        Canvas* canvas = DefaultControls::CreateCanvas();
        GameObject* go = DefaultControls::CreateUIObject("Scroll", canvas->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        // Anchors on the parent's opposite corners with a zero size delta make the scroll area
        // fill the canvas.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        auto* scroll = go->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(static_cast<RectTransform*>(
            DefaultControls::CreateUIObject("Content", go->transform())->transform()));
        list = go->AddComponent<LoopListView>();
        list->InitListView(kRows, [](LoopListView& l, int index) -> LoopListItem* {
            LoopListItem* view = l.NewListViewItem("Row");
            view->GetComponentInChildren<Text>()->SetText("Row " + std::to_string(index));
            return view;
        });
        // Runs the first frame here, so that the initial build of the list is not charged to the
        // timed loop.
        engine->Step(1.0 / 60.0);
    }

    void ScrollBy(float pixels) {
        float next = list->scrollOffset() + pixels;
        // Past the end the list goes back to the top and drops the remainder, so that one frame is
        // a long jump instead of a normal move.
        if (next > list->maxScrollOffset()) next = 0.0f;
        list->SetScrollOffset(next);
    }
};

void Report(benchmark::State& state, const ListScene& scene) {
    state.counters["views_created"] = scene.list->pool().created();
    state.counters["views_in_use"] = scene.list->builtItemCount();
}

// One screen over a second of 60 frames: each frame moves by a sixtieth of the screen.
void BM_ListScrollFrameOf10000Rows(benchmark::State& state) {
    ListScene scene;
    for (auto _ : state) {
        // 1280 / 60 is about 21.3 pixels, so a row 120 high takes between five and six frames to
        // pass.
        scene.ScrollBy(kScreen / 60.0f);
        scene.engine->Step(1.0 / 60.0);
    }
    Report(state, scene);
}
BENCHMARK(BM_ListScrollFrameOf10000Rows)->Unit(benchmark::kMicrosecond);

// A whole screen in one frame: every shown view is handed to another row.
void BM_ListJumpOneScreenOf10000Rows(benchmark::State& state) {
    ListScene scene;
    for (auto _ : state) {
        scene.ScrollBy(kScreen);
        scene.engine->Step(1.0 / 60.0);
    }
    Report(state, scene);
}
BENCHMARK(BM_ListJumpOneScreenOf10000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
