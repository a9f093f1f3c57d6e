// Full frames on the SDL software renderer at 720x1280, and the draw calls they take.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace {

using namespace host;

void BM_SoftwareFrame720x1280With2000SpritesOn3Sheets(benchmark::State& state) {
    // Set before the backend is made, since SDL picks its video driver when video starts; the
    // dummy driver needs no display. The 1 overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{720, 1280, "bench", false, true, false});
    // Taken before the move empties the unique_ptr. The engine owns the backend from then on, so
    // this pointer is good only as long as the engine.
    SdlBackend* sdl = backend.get();
    Engine engine({std::move(backend), std::make_shared<ManualClock>()});
    GameObject::Create("cam")->AddComponent<Camera>()->SetOrthographicSize(10);
    // Held by unique_ptr so that the addresses given to the Refs stay put when the vectors grow.
    std::vector<std::unique_ptr<Texture2D>> sheets;
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::vector<std::filesystem::path> files;
    for (int s = 0; s < 3; ++s) {
        PixelImage img;
        img.width = img.height = 64;
        img.channels = 4;
        // All four channels get the same byte, 60, 120 or 180 by sheet, so alpha is below 255 and
        // no sheet is opaque.
        img.pixels.assign(64 * 64 * 4, static_cast<std::uint8_t>(60 * (s + 1)));
        files.push_back(std::filesystem::temp_directory_path() / ("velmo-bench-" + std::to_string(s) + ".png"));
        PngCodec::EncodeToFile(img, files.back());
        sheets.push_back(std::make_unique<Texture2D>("sheet", files.back(), 64, 64));
        sprites.push_back(std::make_unique<Sprite>("s", Ref<Texture2D>(sheets.back().get()),
                                                   Sprite::Settings{Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {}}));
    }
    const char* layers[] = {"Default", "Tile", "Carpet", "Indoor"};
    // Layer and sheet both follow i % 4: sheets 0, 1, 2, 0, so Default and Indoor share sheet 0.
    // The grid is 40 columns by 50 rows, and as 40 is a multiple of 4, each column keeps to one
    // layer. Sprite 47 lands in column 7, row 1, at x -3.9, y -7.7, on Indoor.
    for (int i = 0; i < 2000; ++i) {
        auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
        // Each layer draws from one sheet, as the game's atlases are per theme.
        r->SetSprite(Ref<Sprite>(sprites[static_cast<std::size_t>((i % 4) % 3)].get()));
        r->SetSortingLayerName(layers[i % 4]);
        r->transform()->SetPosition({static_cast<float>(i % 40) * 0.3f - 6, static_cast<float>(i / 40) * 0.3f - 8, 0});
    }
    for (auto _ : state) engine.Step(1.0 / 60);
    // The count of the last frame, not a sum over the run.
    state.counters["draw_calls"] = sdl->lastDrawCalls();
    // Removed only after the last frame, so the sheets' files exist for as long as frames are
    // drawn.
    for (const auto& f : files) std::filesystem::remove(f);
}
BENCHMARK(BM_SoftwareFrame720x1280With2000SpritesOn3Sheets)->Unit(benchmark::kMillisecond);

// 2,000 characters of UI text: 50 labels of 40 characters, as a busy shop or inventory screen shows.
void BM_SoftwareFrame720x1280With2000CharactersOfUiText(benchmark::State& state) {
    // Repeated here because a benchmark filter can run this one alone.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{720, 1280, "bench", false, true, false});
    SdlBackend* sdl = backend.get();
    Engine engine({std::move(backend), std::make_shared<ManualClock>()});
    GameObject::Create("cam")->AddComponent<Camera>();
    Canvas* canvas = DefaultControls::CreateCanvas("canvas");
    for (int i = 0; i < 50; ++i) {
        Text* text = DefaultControls::CreateText("label", canvas->transform());
        RectTransform* rt = text->rectTransform();
        // With anchors and pivot at zero, the position below is the label's lower left corner
        // measured from the canvas's.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        // Steps of 25 leave a gap of 1 between labels 24 high. The last label starts at 1235 and
        // ends at 1259.
        rt->SetAnchoredPosition({10, 10 + 25.0f * static_cast<float>(i)});
        rt->SetSizeDelta({700, 24});
        text->SetFontSize(18);
        // Numbers 1000 to 1049 all have four digits, which keeps every label at 40 characters
        // while no two texts are equal.
        text->SetText("Sofa #" + std::to_string(1000 + i) + " - a soft blue seat for two!!!");  // 40 characters
    }
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["draw_calls"] = sdl->lastDrawCalls();
}
BENCHMARK(BM_SoftwareFrame720x1280With2000CharactersOfUiText)->Unit(benchmark::kMillisecond);

}  // namespace
