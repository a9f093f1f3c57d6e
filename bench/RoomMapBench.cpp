// The room map loader behind the loading overlay: RoomManager::Setup of a map of 200 decorations (two
// 30 x 30 rooms, 100 small floor decorations each) and of each shipped room map, every atlas loaded
// already, on the packed game content.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace {

using velmo::RoomManager;

// An engine with just the room manager, its area manager and the templates, shared by every
// benchmark here through Bench(). Whoever builds rooms in it must remove them again.
struct RoomBench {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    RoomManager* rooms = nullptr;
    bool ready = false;

    RoomBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::AssetBundles::Current().SetStreamingAssetsPath(VELMO_STREAMING_ASSETS_DIR);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        // The tables must be read before a map is made or its themes are preloaded, as both look
        // decorations up in them.
        Wait(velmo::ConfigManager::Init());
        velmo::RoomSceneBuilder::Register(engine);
        rooms = host::GameObject::Create("Room Manager")->AddComponent<RoomManager>();
        rooms->SetAreaManager(host::GameObject::Create("Area Manager")->AddComponent<velmo::AreaManager>());
        rooms->SetRoomTemplate(velmo::RoomSceneBuilder::kRoomTemplate);
        rooms->SetDecoTemplate(velmo::RoomSceneBuilder::kDecoTemplate);
        // Stays false when the silhouette atlas has no bundle, and the benchmarks then skip with
        // an error.
        ready = Atlas(RoomManager::kShadowAtlas) != nullptr;
    }

    template <class T>
    void Wait(const host::Task<T>& task) { velmo::bench::StepUntilDone(engine, task); }
    const velmo::VelmoAtlas* Atlas(const std::string& name) { return velmo::bench::LoadStreamingAtlas(engine, name); }
    // Must run before Setup, which is expected to finish without a single engine step.
    void PreloadThemes(const std::string& map) {
        velmo::bench::PreloadMapThemes(map, [this](const std::string& name) { return Atlas(name); });
    }

    std::string SyntheticMap() {
        return velmo::bench::SyntheticRoomMap200([this](const std::string& name) { return Atlas(name); });
    }
    // A shipped map is a text inside the atlas of the same name. Without that atlas the answer is
    // empty, which makes Run skip.
    std::string SampleMap(const std::string& name) {
        const velmo::VelmoAtlas* atlas = Atlas(name);
        return atlas ? atlas->GetText(name) : "";
    }
};

// Built on the first call and kept, so the tables are read once for all the benchmarks.
RoomBench& Bench() {
    static RoomBench bench;
    return bench;
}

void Run(benchmark::State& state, const std::string& map) {
    RoomBench& bench = Bench();
    if (!bench.ready || map.empty()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    bench.PreloadThemes(map);
    std::size_t silhouettes = 0;
    for (auto _ : state) {
        auto task = bench.rooms->Setup(map, host::Color(0.42f, 0.36f, 0.45f, 0.7f));
        // The engine is not stepped in the timed part, so a task still waiting would have been
        // timed only up to its first wait. That counts as an error, not as a fast result.
        if (!task.IsCompleted() || !task.Result()) {
            state.SkipWithError("the map did not load at once");
            return;
        }
        silhouettes = task.Result()->size();
        state.PauseTiming();
        // Each iteration must start without rooms, and clearing them is not part of the loading,
        // so it happens with the timer paused.
        bench.rooms->RemoveAllRooms();
        bench.engine.Step(1.0 / 60);  // the removed decorations go
        state.ResumeTiming();
    }
    state.counters["silhouettes"] = static_cast<double>(silhouettes);
}

// The map is made as an argument, before Run starts its timed loop.
void BM_RoomManagerSetup200Decos(benchmark::State& state) { Run(state, Bench().SyntheticMap()); }
BENCHMARK(BM_RoomManagerSetup200Decos)->Unit(benchmark::kMillisecond);

void BM_RoomManagerSetupSampleMap(benchmark::State& state) {
    // The benchmark's argument is the map's name, used for both the label and the atlas.
    const std::string name = std::to_string(state.range(0));
    state.SetLabel(name);
    Run(state, Bench().SampleMap(name));
}
// 14 runs: the 13 maps from 100000 to 100012, and 101000.
BENCHMARK(BM_RoomManagerSetupSampleMap)->DenseRange(100000, 100012)->Arg(101000)->Unit(benchmark::kMillisecond);

// One frame of the 200-decoration room with every silhouette shown, as the player sees it at the start:
// the whole engine step (depth and the draw list over 200 silhouettes) on the null backend.
void BM_FrameOf200DecorationRoomWithEverySilhouetteShown(benchmark::State& state) {
    RoomBench& bench = Bench();
    // Making the map needs the content, so it is tried only when the bench is ready; an empty map
    // leads to the same skip.
    const std::string map = bench.ready ? bench.SyntheticMap() : "";
    if (map.empty()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    bench.PreloadThemes(map);
    host::Camera* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(8);
    camera->transform()->SetPosition({0, 2.4f, -10});
    // Built once, outside the loop: here the frames are timed, not the loading.
    auto task = bench.rooms->Setup(map, host::Color(0.42f, 0.36f, 0.45f, 0.7f));
    if (!task.IsCompleted() || !task.Result()) {
        state.SkipWithError("the map did not load at once");
        return;
    }
    // One frame goes by untimed, so work done only on the first frame after the set-up stays out
    // of the result.
    bench.engine.Step(1.0 / 60);
    for (auto _ : state) bench.engine.Step(1.0 / 60);
    state.counters["silhouettes"] = static_cast<double>(task.Result()->size());
    // The bench outlives this benchmark, so the rooms and the camera made here are taken out, and
    // a last step lets the removal take effect.
    bench.rooms->RemoveAllRooms();
    host::Object::Destroy(camera->gameObject());
    bench.engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameOf200DecorationRoomWithEverySilhouetteShown)->Unit(benchmark::kMicrosecond);

}  // namespace
