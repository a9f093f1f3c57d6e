// The home data at start: a saved home of 50 rooms, each with a layout of 300 decorations, loaded by the
// home part. Only the main thread's time is counted (the start call and the frames that take the store's
// answers); the store's own thread reads the files meanwhile.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace velmo;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 50;
// Divides evenly into the 12 by 12 grid used below twice, with 12 left over, so cells are shared
// by up to three decorations.
constexpr int kDecorationsPerRoom = 300;

// The "0" entry holds one floor piece and "1" the decorations. The ordered JSON type keeps keys in
// the order written, so the text, and with it the byte count, is the same on every run.
std::string RoomLayout(int room) {
    nlohmann::ordered_json floor = nlohmann::ordered_json::array();
    floor.push_back({{"Info", R"({"Id":2201001})"},
                     {"Position", {{"X", 1}, {"Y", 1}}},
                     {"Size", {{"X", 12}, {"Y", 12}, {"Z", 6}}}});
    nlohmann::ordered_json decorations = nlohmann::ordered_json::array();
    for (int i = 0; i < kDecorationsPerRoom; ++i)
        decorations.push_back({{"Info", "{\"Id\":" + std::to_string(1000000 + (room * 7 + i) % 900) +
                                            ",\"Color\":" + std::to_string(i % 4) + "}"},
                               {"Position", {{"X", i % 12}, {"Y", (i / 12) % 12}, {"Z", 0.5 * (i % 3)}}},
                               {"WorldDirect", i % 4}});
    return nlohmann::ordered_json{{"0", floor}, {"1", decorations}}.dump();
}

void BM_LoadAHomeOf50RoomsOf300DecorationsAtStart(benchmark::State& state) {
    host::testing::TempFolder folder;
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
    auto* go = host::GameObject::Create("Coffer");
    go->AddComponent<CofferSetting>();
    auto* loader = go->AddComponent<CofferSaveLoader>();
    // The loader is shared by all models through BaseModel, so it has to be in place before the
    // first SaveLocal below.
    BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(loader));
    host::SaveStore& store = engine.Service<host::StorageService>().saveStore();

    HiveModel summary;
    summary.Identifier = std::string(SaveIdentifier::Hive);
    summary.RoomCount = kRooms;
    summary.HiveVersion = PlayerHive::kCurrentHiveVersion;
    summary.SaveLocal();
    std::size_t bytes = 0;
    for (int i = 0; i < kRooms; ++i) {
        HiveRoomModel room(i, i % 8, i / 8, std::vector<std::string>{"2201001_0", "2301001_0"}, RoomLayout(i));
        room.Identifier = SaveIdentifier::HiveRoom(i);
        bytes += room.DecoJson.size();
        room.SaveLocal();
    }
    // All writes must be finished before the loop, or the first load would compete with them and
    // its time would include their answers.
    store.WaitUntilIdle();
    engine.Step(1.0 / 60.0);
    state.counters["layout_bytes"] = static_cast<double>(bytes);

    for (auto _ : state) {
        // A new part for each iteration starts with nothing loaded, so every pass goes through the
        // whole load again.
        PlayerHive hive;
        Clock::duration mainThread{};
        Clock::time_point begin = Clock::now();
        host::Task<> init = hive.Init();
        mainThread += Clock::now() - begin;
        while (!init.IsCompleted()) {
            // The wait lies between two clock readings that are not added up: begin is set again
            // after it. Only the Init call and the Step calls enter the sum.
            store.WaitUntilIdle();
            begin = Clock::now();
            engine.Step(1.0 / 60.0);
            mainThread += Clock::now() - begin;
        }
        if (hive.RoomCount() != kRooms || !hive.GetRoomModel(kRooms - 1)) state.SkipWithError("home not loaded");
        // UseManualTime makes the benchmark report this value in place of its own clock. It is
        // expected in seconds, whatever unit the results are shown in.
        state.SetIterationTime(std::chrono::duration<double>(mainThread).count());
    }
    // The static reference would outlast the engine and the loader's game object, which both go
    // when this function returns, so it is cleared first.
    BaseModel::SetSaveLoader({});
}
BENCHMARK(BM_LoadAHomeOf50RoomsOf300DecorationsAtStart)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
