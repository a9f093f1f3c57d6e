// Opening a bundle whose manifest lists 2,000 sprites: reading and checking the manifest alone, and the
// whole open through the service (objects made, the request completed on the next frame).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/assets/AssetBundles.h"
#include "host/assets/BundleReader.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSprites = 2000;

// <temp>/velmo-assets-bench/Android/big.bundle: 2,000 sprites of 40x40 on two 1024x1024 sheets.
class BigBundle {
public:
    // Writes the whole bundle to disk before any timing starts. The path is fixed, so two
    // processes running this at once would share the folder, and the first to finish would remove
    // it.
    BigBundle() : root_(fs::temp_directory_path() / "velmo-assets-bench") {
        const fs::path folder = root_ / "Android/big.bundle";
        fs::create_directories(folder);
        json sheets = json::array(), sprites = json::array();
        for (int s = 0; s < 2; ++s) {
            const std::string file = "sheet-" + std::to_string(s) + ".png";
            // The sheet file holds just the text "png", not an image; the sheet's size comes from
            // the manifest entry below.
            std::ofstream(folder / file) << "png";
            sheets.push_back({{"file", file}, {"width", 1024}, {"height", 1024}});
        }
        for (int i = 0; i < kSprites; ++i) {
            // Each sheet takes 1,000 sprites in 25 columns of 40 and 40 rows of 25, so they fill
            // 1000 x 1000 of its 1024 x 1024. Sprite 1037 is number 37 on sheet 1: column 12, row
            // 1, so x is 480 and y is 25.
            const int onSheet = i % 1000;
            sprites.push_back(
                {{"name", "sprite_" + std::to_string(i)},
                 {"sheet", i / 1000},
                 {"rect", {{"x", (onSheet % 25) * 40}, {"y", (onSheet / 25) * 25}, {"w", 40}, {"h", 25}}},
                 {"pivot", {{"x", 0.5}, {"y", 0.5}}},
                 {"pixelsPerUnit", 100.0},
                 {"border", {{"l", 0}, {"b", 0}, {"r", 0}, {"t", 0}}}});
        }
        json manifest = {{"version", 1},           {"name", "big"},
                         {"atlas", "big"},         {"sheets", sheets},
                         {"sprites", sprites},     {"texts", json::array()},
                         {"audio", json::array()}, {"templates", json::array()}};
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before a benchmark reads it.
        std::ofstream(folder / "manifest.json") << manifest.dump(2) << "\n";
    }
    ~BigBundle() {
        // Taking the error code keeps remove_all from throwing out of the destructor; a folder
        // that can't be removed is left behind.
        std::error_code error;
        fs::remove_all(root_, error);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

void BM_ReadManifestOf2000Sprites(benchmark::State& state) {
    BigBundle bundle;
    for (auto _ : state) {
        // The manifest is read from its file in every round, so file access is part of the time.
        host::BundleContents contents = host::BundleReader::Read(bundle.root() / "Android/big.bundle");
        benchmark::DoNotOptimize(contents.sprites.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_ReadManifestOf2000Sprites)->Unit(benchmark::kMillisecond);

void BM_OpenBundleOf2000Sprites(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the folder outlasts everything that
    // may have a bundle open.
    BigBundle bundle;
    host::Engine engine({std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    auto& bundles = engine.Service<host::AssetBundles>();
    bundles.SetStreamingAssetsPath(bundle.root());
    for (auto _ : state) {
        host::Task<host::Ref<host::AssetBundle>> load = bundles.LoadAsync("big");
        // The request completes during this frame, so Result must not be asked for before it.
        engine.Step(1.0 / 60);
        host::Ref<host::AssetBundle> opened = load.Result();
        if (!opened) {
            state.SkipWithError("the bundle did not open");
            break;
        }
        state.PauseTiming();
        // Unloading lets the next round open the same name again; it is paused out of the time,
        // which covers the opening alone.
        opened->Unload(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_OpenBundleOf2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
