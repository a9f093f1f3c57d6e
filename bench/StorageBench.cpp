// Storage costs: what a save costs the main thread, how long until it is on disk to stay, and what the
// end-of-frame preference write costs. The files go to a fresh folder under the system's temp folder.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/storage/PosixFileSystem.h"
#include "host/storage/Preferences.h"
#include "host/storage/SaveStore.h"
#include "tests/support/TempFolder.h"

namespace {

using json = nlohmann::ordered_json;

// A room record of about 100 KB of JSON: 1000 rooms of five counters.
json RoomRecord() {
    json rooms = json::object();
    for (int i = 0; i < 1000; ++i)
        rooms[std::to_string(100000 + i)] = {{"RoomId", 100000 + i},
                                             {"BestCompletedTimeSec", 1000 + i},
                                             {"CompletedCount", i % 17},
                                             {"SharedCount", i % 3},
                                             {"IsGetBonusCompleted", i % 2}};
    return {{"Identifier", "RoomModel"}, {"Version", 41}, {"RunVersion", 41}, {"AllRoomDatas", rooms}};
}

using BenchFolder = host::testing::TempFolder;

// Stands in for the engine's main-thread queue.
class MainQueue {
public:
    host::SaveStore::Poster Poster() {
        return [this](std::function<void()> action) {
            std::lock_guard lock(mutex_);
            actions_.push_back(std::move(action));
        };
    }
    void Run() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(actions_);
        }
        for (auto& a : now) a();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

// The main thread's part of a save: the call, with the record moved in (as a model's save does).
void BM_SaveMainThreadCost(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    auto store = std::make_unique<host::SaveStore>(std::make_shared<host::PosixFileSystem>(), folder.path(),
                                                   main.Poster());
    const json record = RoomRecord();
    state.counters["record_bytes"] = static_cast<double>(record.dump().size());
    constexpr std::size_t kBatch = 32;
    std::vector<json> copies;
    while (state.KeepRunningBatch(kBatch)) {
        state.PauseTiming();
        store->WaitUntilIdle();
        main.Run();
        copies.assign(kBatch, record);
        state.ResumeTiming();
        for (json& copy : copies) benchmark::DoNotOptimize(store->Save("RoomModel", std::move(copy)));
    }
    store->WaitUntilIdle();
    main.Run();
}
BENCHMARK(BM_SaveMainThreadCost)->Unit(benchmark::kMicrosecond)->Iterations(3200);

// The same when the caller keeps its record and hands over a copy.
void BM_SaveMainThreadCostWithCopy(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    host::SaveStore store(std::make_shared<host::PosixFileSystem>(), folder.path(), main.Poster());
    const json record = RoomRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Save("RoomModel", record));
        state.PauseTiming();
        store.WaitUntilIdle();
        main.Run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThreadCostWithCopy)->Unit(benchmark::kMicrosecond)->Iterations(300);

// From the call until the record is on disk to stay (written, synced, renamed, folder synced).
void BM_SaveUntilDurable(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    host::SaveStore store(std::make_shared<host::PosixFileSystem>(), folder.path(), main.Poster());
    const json record = RoomRecord();
    for (auto _ : state) {
        store.Save("RoomModel", record);
        store.WaitUntilIdle();
        state.PauseTiming();
        main.Run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveUntilDurable)->Unit(benchmark::kMillisecond)->UseRealTime();

// Five records of one change (a grant and its price, a completion and its reward): about 1 KB each.
host::SaveStore::Records FiveRecords() {
    host::SaveStore::Records records;
    for (const char* key : {"PropertiesModel", "EnergyModel", "InventoryModel", "TutorialModel", "IAPModel"}) {
        json record = {{"Identifier", key}, {"Version", 7}, {"RunVersion", 7}};
        for (int i = 0; i < 40; ++i) record["Field" + std::to_string(i)] = 1000 + i;
        records.emplace_back(key, std::move(record));
    }
    return records;
}

// The main thread's part of a batch of five records: the call, with the records moved in.
void BM_SaveBatchOfFiveMainThreadCost(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    host::SaveStore store(std::make_shared<host::PosixFileSystem>(), folder.path(), main.Poster());
    const host::SaveStore::Records five = FiveRecords();
    for (auto _ : state) {
        state.PauseTiming();
        host::SaveStore::Records copy = five;
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.SaveBatch(std::move(copy)));
        state.PauseTiming();
        store.WaitUntilIdle();
        main.Run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveBatchOfFiveMainThreadCost)->Unit(benchmark::kMicrosecond)->Iterations(300);

// From the call until the five records are on disk to stay, as one batch (journal, records, journal gone).
void BM_SaveBatchOfFiveUntilDurable(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    host::SaveStore store(std::make_shared<host::PosixFileSystem>(), folder.path(), main.Poster());
    const host::SaveStore::Records five = FiveRecords();
    for (auto _ : state) {
        store.SaveBatch(five);
        store.WaitUntilIdle();
        state.PauseTiming();
        main.Run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveBatchOfFiveUntilDurable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same five records as five single saves, each waited for (no atomicity across them).
void BM_FiveSingleSavesUntilDurable(benchmark::State& state) {
    BenchFolder folder;
    MainQueue main;
    host::SaveStore store(std::make_shared<host::PosixFileSystem>(), folder.path(), main.Poster());
    const host::SaveStore::Records five = FiveRecords();
    for (auto _ : state) {
        for (const auto& [key, record] : five) {
            store.Save(key, record);
            store.WaitUntilIdle();
        }
        state.PauseTiming();
        main.Run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FiveSingleSavesUntilDurable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end-of-frame write of a preference store of 50 entries after one change (main thread).
void BM_PreferencesFlushAfterAChange(benchmark::State& state) {
    BenchFolder folder;
    host::Preferences prefs(std::make_shared<host::PosixFileSystem>(), folder.path());
    for (int i = 0; i < 50; ++i) {
        prefs.SetInt("int_" + std::to_string(i), i);
        prefs.SetString("text_" + std::to_string(i), "1700000000");
    }
    int value = 0;
    for (auto _ : state) {
        prefs.SetInt("int_0", ++value);
        benchmark::DoNotOptimize(prefs.Flush());
    }
}
BENCHMARK(BM_PreferencesFlushAfterAChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
