// The room set-up behind the loading overlay: RoomModeController::Init to its finish in a built room
// scene, for a room of 200 decorations (two 30 x 30 rooms, 100 small floor decorations each) and for the
// first shipped main rooms, every atlas loaded already, on the packed game content.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace {

using velmo::RoomManager;

struct RoomModeBench : velmo::bench::RoomSceneBench {
    template <class T>
    void Wait(const host::Task<T>& task) { velmo::bench::StepUntilDone(engine, task); }
    // Every atlas the room and its map's decorations use.
    void PreloadThemes(int roomId, const std::string& map) {
        if (const auto record = velmo::RoomModeController::FindRoomRecord(roomId))
            for (int theme : record->GetAllThemeUseInRoom()) Atlas(std::to_string(theme));
        velmo::bench::PreloadMapThemes(map, [this](const std::string& name) { return Atlas(name); });
    }
    std::string SyntheticMap() {
        return velmo::bench::SyntheticRoomMap200([this](const std::string& name) { return Atlas(name); });
    }
    std::string SampleMap(int room) {
        const velmo::VelmoAtlas* atlas = Atlas(std::to_string(room));
        return atlas ? atlas->GetText(std::to_string(room)) : "";
    }
};

RoomModeBench& Bench() {
    static RoomModeBench bench;
    return bench;
}

void Run(benchmark::State& state, int roomId, const std::string& map) {
    RoomModeBench& bench = Bench();
    if (!bench.ready || map.empty()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    bench.PreloadThemes(roomId, map);
    for (auto _ : state) {
        auto task = bench.scene.roomController->Init(roomId, map);
        if (!task.IsCompleted() || !task.Result()) {
            state.SkipWithError("the set-up did not finish at once");
            return;
        }
        state.PauseTiming();
        bench.engine.Step(1.0 / 60);  // the last room's decorations go, the view settles
        state.ResumeTiming();
    }
    state.counters["silhouettes"] = static_cast<double>(bench.scene.game->ListDecoShadows().size());
}

// A main room's record with the synthetic map.
void BM_RoomModeInit200Decos(benchmark::State& state) { Run(state, 100000, Bench().SyntheticMap()); }
BENCHMARK(BM_RoomModeInit200Decos)->Unit(benchmark::kMillisecond);

void BM_RoomModeInitSampleRoom(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    state.SetLabel(std::to_string(room));
    Run(state, room, Bench().SampleMap(room));
}
BENCHMARK(BM_RoomModeInitSampleRoom)->DenseRange(100000, 100004)->Unit(benchmark::kMillisecond);

// What a wonder's save does on the main thread after every fill and turn: the room of 200 decorations
// exported and written as JSON text.
void BM_WonderSaveExport200Decos(benchmark::State& state) {
    RoomModeBench& bench = Bench();
    const std::string map = bench.SyntheticMap();
    if (!bench.ready || map.empty()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    bench.PreloadThemes(100000, map);
    auto task = bench.scene.roomController->Init(100000, map);
    if (!task.IsCompleted() || !task.Result()) {
        state.SkipWithError("the room was not built at once");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = velmo::WonderModeController::ExportRoom(*bench.scene.areaManager);
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WonderSaveExport200Decos)->Unit(benchmark::kMillisecond);

}  // namespace
