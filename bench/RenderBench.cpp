// Cost of building and drawing a frame's draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace {

using namespace host;

// Owns the engine, the sheets and the sprites. The renderers and images get only a Ref to a
// sprite, so the scene must live as long as frames are built from it.
struct Scene {
    std::unique_ptr<Engine> engine;
    std::vector<std::unique_ptr<Texture2D>> sheets;
    std::vector<std::unique_ptr<Sprite>> sprites;

    explicit Scene(std::unique_ptr<Backend> backend) {
        // Made first, because the screen and object calls below name no engine and need one to
        // exist.
        engine = std::make_unique<Engine>(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
        Screen::SetResolution(720, 1280);
        GameObject::Create("cam")->AddComponent<Camera>()->SetOrthographicSize(10);
        const char* layers[] = {"Default", "Tile", "Carpet", "Indoor"};
        for (int s = 0; s < 3; ++s) {
            sheets.push_back(std::make_unique<Texture2D>("sheet", "missing.png", 256, 256));
            sprites.push_back(std::make_unique<Sprite>("s", Ref<Texture2D>(sheets.back().get()),
                                                       Sprite::Settings{Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {}}));
        }
        // The steps 3, 4 and 7 share no factor, so every mix of sprite, layer and order turns up
        // within 84 objects, and neighbours differ in all three. Object 5 has sprite 2, layer Tile
        // and order 5.
        for (int i = 0; i < 2000; ++i) {
            auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
            r->SetSprite(Ref<Sprite>(sprites[static_cast<std::size_t>(i % 3)].get()));
            r->SetSortingLayerName(layers[i % 4]);
            r->SetSortingOrder(i % 7);
            // A grid of 40 columns and 50 rows, 0.3 apart: object 85 is in column 5, row 2, at
            // (-4.5, -7.4).
            r->transform()->SetPosition({static_cast<float>(i % 40) * 0.3f - 6, static_cast<float>(i / 40) * 0.3f - 8, 0});
        }
    }
};

void BM_DrawListOf2000SpritesOn4Layers(benchmark::State& state) {
    Scene scene(std::make_unique<NullBackend>());
    auto& renderer = scene.engine->Service<FrameRenderer>();
    // Calls Build directly without stepping the engine, so the list is built from an unchanged
    // scene each time and no other frame work is timed.
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Build().commands.size());
}
BENCHMARK(BM_DrawListOf2000SpritesOn4Layers)->Unit(benchmark::kMillisecond);

void BM_DrawListOf2000SpritesAnd500UiElements(benchmark::State& state) {
    Scene scene(std::make_unique<NullBackend>());
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    for (int i = 0; i < 500; ++i) {
        Image* image = DefaultControls::CreateImage("i", canvas->transform());
        image->SetSprite(Ref<Sprite>(scene.sprites[static_cast<std::size_t>(i % 3)].get()));
        auto* rt = image->rectTransform();
        // 20 columns and 25 rows. At 28 wide and high in steps of 30 and 40, the images do not
        // overlap.
        rt->SetAnchoredPosition({static_cast<float>(i % 20) * 30.0f - 300, static_cast<float>(i / 20) * 40.0f - 500});
        rt->SetSizeDelta({28, 28});
    }
    scene.engine->Step(1.0 / 60);  // layout once
    auto& renderer = scene.engine->Service<FrameRenderer>();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Build().commands.size());
    // Read after the loop, so reporting the count adds nothing to the time.
    state.counters["commands"] = static_cast<double>(renderer.drawList().commands.size());
}
BENCHMARK(BM_DrawListOf2000SpritesAnd500UiElements)->Unit(benchmark::kMillisecond);

}  // namespace
