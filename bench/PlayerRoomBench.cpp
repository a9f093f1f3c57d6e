// Room progress: the derived states the menus ask on every card. 1,000 rooms in 50 types and 100 themes,
// the first half completed. The counts behind them are kept until the records change.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace {

using namespace velmo;

// The type and theme counts must divide the room count exactly: 20 rooms to a type, 10 to a theme.
// With 30 types the division would give 33, and room 999 would land in type 30, which has no row.
constexpr int kRooms = 1000;
constexpr int kTypes = 50;
constexpr int kThemes = 100;

struct RoomWorld {
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    // Declared after the engine, so it is made once the engine exists and destroyed before it.
    PlayerRoom room;

    RoomWorld() {
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        auto* go = host::GameObject::Create("Coffer");
        go->AddComponent<CofferSetting>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));

        std::vector<testing::RoomRow> rooms;
        std::vector<testing::RoomTypeRow> types;
        std::vector<int> themes;
        // Room 100037 gets type 510001 (37 / 20) and theme 520003 (37 / 10).
        for (int i = 0; i < kRooms; ++i)
            rooms.push_back({100000 + i, 510000 + i / (kRooms / kTypes), 520000 + i / (kRooms / kThemes)});
        // The second value is the number of rooms in the types before this one: type 3 gets 60.
        for (int t = 0; t < kTypes; ++t) types.push_back({510000 + t, t * (kRooms / kTypes)});
        for (int t = 0; t < kThemes; ++t) themes.push_back(520000 + t);
        testing::FillRooms(rooms);
        testing::FillRoomTypes(types);
        testing::FillRoomThemes(themes);

        Run(room.Init());
        // Completes rooms 100000 to 100499, which fills types 0 to 24 and themes 0 to 49 whole and
        // leaves the rest untouched.
        for (int i = 0; i < kRooms / 2; ++i) room.CompleteRoom(100000 + i, 60, false, true);
        Settle();
    }
    // The loader is set on BaseModel itself, not on this world, so it is cleared before the engine
    // that holds the component goes.
    ~RoomWorld() { BaseModel::SetSaveLoader({}); }

    void Settle() {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    // Has no limit on its steps, so the task must be one that store work and frames alone can
    // finish.
    void Run(const host::Task<>& task) {
        while (!task.IsCompleted()) Settle();
    }
};

void BM_RoomTypeStatus(benchmark::State& state) {
    RoomWorld world;
    int type = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.room.GetStatusOfRoomType(510000 + type));
        // Walks through all 50 types and wraps, so full and untouched types are asked equally
        // often.
        type = (type + 1) % kTypes;
    }
}
BENCHMARK(BM_RoomTypeStatus);

void BM_RoomThemeClaimableCount(benchmark::State& state) {
    RoomWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.room.GetCanClaimRewardRoomThemeCount());
}
BENCHMARK(BM_RoomThemeClaimableCount);

void BM_LowestUnlockedRoomThemeIndex(benchmark::State& state) {
    RoomWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(world.room.GetLowestUnlockedRoomThemeIndex());
}
BENCHMARK(BM_LowestUnlockedRoomThemeIndex);

// One menu frame: 100 cards, each asking its type's status, the claimable theme count and the lowest
// theme still in process.
void AskForCards(const PlayerRoom& room) {
    // 100 cards over 50 types ask each type twice, while the two theme questions are the same on
    // every card.
    for (int card = 0; card < 100; ++card) {
        benchmark::DoNotOptimize(room.GetStatusOfRoomType(510000 + card % kTypes));
        benchmark::DoNotOptimize(room.GetCanClaimRewardRoomThemeCount());
        benchmark::DoNotOptimize(room.GetLowestUnlockedRoomThemeIndex());
    }
}

void BM_RoomMenuFrameOf100Cards(benchmark::State& state) {
    RoomWorld world;
    for (auto _ : state) {
        AskForCards(world.room);
    }
    state.SetLabel("target under 1 ms");
}
BENCHMARK(BM_RoomMenuFrameOf100Cards)->Unit(benchmark::kMillisecond);

// The first such frame after a completion, which recounts from the records and the tables.
void BM_RoomMenuFrameAfterACompletion(benchmark::State& state) {
    RoomWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        // The constructor has completed this room already, so the set of completed rooms is the
        // same in every iteration. The completion and its save stay outside the timing.
        world.room.CompleteRoom(100000, 60, false, true);
        world.Settle();
        state.ResumeTiming();
        AskForCards(world.room);
    }
    // Only text in the report: the benchmark does not compare its time with it.
    state.SetLabel("target under 1 ms");
}
BENCHMARK(BM_RoomMenuFrameAfterACompletion)->Unit(benchmark::kMillisecond);

}  // namespace
