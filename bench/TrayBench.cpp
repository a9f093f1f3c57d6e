// The room's item tray with 1,000 entries on a 540 x 960 screen: a new deal, a drag's removal and its
// restore, and scrolling one screen, each with the frame that follows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/assets/Sprite.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/LoopListView.h"

namespace {

using velmo::UIDecoScroll;

// Measures the item tray by changing it and then stepping one frame, so a result covers both the
// call and the update it causes. Each benchmark builds its own scene, which owns the engine and
// the sprites that the dealt entries point to. The loops alternate, undo or wrap their change, so
// they can repeat for any number of iterations without using up the tray.
constexpr int kEntries = 1000;

struct TrayScene {
    std::unique_ptr<host::Engine> engine;
    std::vector<std::unique_ptr<host::Sprite>> sprites;
    UIDecoScroll* tray = nullptr;

    TrayScene() {
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
        host::Screen::SetResolution(540, 960);
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        tray = UIDecoScroll::Create(canvas->transform(), 140);
        for (int i = 0; i < 8; ++i) {
            host::Sprite::Settings settings;
            // Eight shapes from 60 x 300 to 270 x 125, so that entries differ in proportion.
            settings.rect = host::Rect(0, 0, 60.0f + 30.0f * i, 300.0f - 25.0f * i);
            sprites.push_back(std::make_unique<host::Sprite>("deco" + std::to_string(i), nullptr, settings));
        }
        engine->Step(1.0 / 60.0);
    }

    // Ids are unique, while directions repeat every 4 entries and sprites every 8: entry 9 gets id
    // 1009, direction 1 and sprite deco1. The entries borrow their sprites, so the scene must
    // outlive their use.
    std::vector<UIDecoScroll::InfoPtr> Deal(int count) const {
        std::vector<UIDecoScroll::InfoPtr> infos;
        for (int i = 0; i < count; ++i) {
            auto info = std::make_shared<UIDecoScroll::Info>();
            info->Id = 1000 + i;
            info->WorldDirect = i % 4;
            info->Spr = sprites[static_cast<std::size_t>(i) % sprites.size()].get();
            infos.push_back(std::move(info));
        }
        return infos;
    }
    void Frame() { engine->Step(1.0 / 60.0); }
};

void BM_TraySetupThousandEntries(benchmark::State& state) {
    TrayScene scene;
    const auto a = scene.Deal(kEntries);
    const auto b = scene.Deal(kEntries - 1);
    // Starts false, so the first pass deals the 999 entries of b and the next the 1,000 of a.
    bool flip = false;
    for (auto _ : state) {
        scene.tray->Setup(flip ? a : b);  // another count: back to the start
        scene.Frame();
        flip = !flip;
    }
}
BENCHMARK(BM_TraySetupThousandEntries)->Unit(benchmark::kMicrosecond);

void BM_TrayRemoveAndRestore(benchmark::State& state) {
    TrayScene scene;
    scene.tray->Setup(scene.Deal(kEntries));
    scene.Frame();
    for (auto _ : state) {
        // Removal and restore are paired within an iteration, so each one starts from the full
        // tray. The time reported covers both calls and two frames.
        scene.tray->RemoveItemAt(2);
        scene.Frame();
        scene.tray->RestoreSelectedItem();
        scene.Frame();
    }
}
BENCHMARK(BM_TrayRemoveAndRestore)->Unit(benchmark::kMicrosecond);

void BM_TrayScrollOneScreen(benchmark::State& state) {
    TrayScene scene;
    scene.tray->Setup(scene.Deal(kEntries));
    scene.Frame();
    host::LoopListView* list = scene.tray->ListView();
    float offset = 0;
    for (auto _ : state) {
        offset += list->viewportSize();
        // Past the end the list jumps back to the top, so an occasional iteration measures that
        // long jump instead of a one-screen step.
        if (offset > list->maxScrollOffset()) offset = 0;
        list->SetScrollOffset(offset);
        scene.Frame();
    }
}
BENCHMARK(BM_TrayScrollOneScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
