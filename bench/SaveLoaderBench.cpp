// The save loader: what handing a record to the store costs the main thread, and how long a start takes
// to load every entry of a full save. The store writes to a fresh folder under the system's temp folder.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/FindoutModel.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
#include "game/Scripts/Network/Models/PropertiesModel.h"
#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/RoomThemeModel.h"
#include "game/Scripts/Network/Models/RoomTypeModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/Models/SocialModel.h"
#include "game/Scripts/Network/Models/TutorialModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace velmo;

// An engine whose records save through a loader into a fresh folder.
struct SaveWorld {
    // Members are destroyed in reverse order, so the engine with its storage service is gone
    // before the folder it writes to. Keep the folder declared first.
    host::testing::TempFolder folder;
    // Declared before the engine so that it spans the engine's whole life, its construction and
    // shutdown included.
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    // Borrowed from the Coffer object and usable only while the engine lives; nothing here deletes
    // it.
    CofferSaveLoader* loader = nullptr;

    SaveWorld() {
        // The storage folder is set before any record is saved or loaded, so the benchmark's
        // records go to the temp folder.
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
        // Eleven rows: id 1 is AllInOne, and ids 2 to 11 share the name AdorableBox.
        std::vector<std::pair<int, std::string>> boxes{{1, "AllInOne"}};
        for (int id = 2; id < 12; ++id) boxes.emplace_back(id, "AdorableBox");
        testing::FillGachaTable(boxes);
        auto* go = host::GameObject::Create("Coffer");
        go->AddComponent<CofferSetting>();
        loader = go->AddComponent<CofferSaveLoader>();
        // The loader is shared by all models, not held per model, so only one SaveWorld may exist
        // at a time: the destructor of a second would clear the loader of the first.
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(loader));
    }
    // A destructor's body runs before its members are destroyed, so BaseModel lets go of the
    // loader while the loader still exists.
    ~SaveWorld() { BaseModel::SetSaveLoader({}); }
    host::SaveStore& store() { return engine.Service<host::StorageService>().saveStore(); }
    // Waits for the store's I/O thread first, then steps one frame so that what it posted to the
    // main thread runs. In the other order, results that arrive after the step would lie until the
    // next one.
    void Settle() {
        store().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
};

// Keys are distinct, so the record holds exactly count rooms. For i = 20 the key is "100020" and
// the values are 100020, 1020, 3, 2 and 0.
RoomModel Rooms(int count) {
    RoomModel rooms;
    rooms.Identifier = std::string(SaveIdentifier::Room);
    for (int i = 0; i < count; ++i)
        rooms.AllRoomDatas[std::to_string(100000 + i)] = {100000 + i, 1000 + i, i % 17, i % 3, i % 2};
    return rooms;
}

// History grows by one per purchase while AllPurchases stops at 12 keys. With count 1000 there are
// 1000 history entries; pack_0 to pack_3 end at 84 and the other eight at 83.
IAPModel Purchases(int count) {
    IAPModel iap;
    iap.Identifier = std::string(SaveIdentifier::IAP);
    for (int i = 0; i < count; ++i) {
        iap.History.emplace_back("pack_" + std::to_string(i % 12), "1_500;2_20;");
        // Relies on operator[] starting a new pack at zero, so the first purchase makes it 1.
        iap.AllPurchases["pack_" + std::to_string(i % 12)] += 1;
    }
    return iap;
}

// The main thread's part of SaveLocal: versions, the record's copy, the hand-over to the store (its JSON
// is built on the store's I/O thread).
template <class Make>
void SaveLocalCost(benchmark::State& state, Make make) {
    // Declared before the model, so the model is destroyed while the world still stands.
    SaveWorld world;
    auto model = make();
    for (auto _ : state) {
        // Only this call is timed. Settling inside the pause lets each save meet an idle store;
        // otherwise writes and their posted results would pile up and later iterations would
        // measure a backlog. The one model is saved again each time, so after the first iteration
        // the record already exists.
        model.SaveLocal();
        state.PauseTiming();
        world.Settle();
        state.ResumeTiming();
    }
}

void BM_SaveLocalOfAPropertiesModel(benchmark::State& state) {
    // Only the identifier is set, so this is the small case to hold against the two records of
    // 1000 entries below.
    SaveLocalCost(state, [] {
        PropertiesModel properties;
        properties.Identifier = std::string(SaveIdentifier::Properties);
        return properties;
    });
}
BENCHMARK(BM_SaveLocalOfAPropertiesModel)->Unit(benchmark::kMicrosecond);

void BM_SaveLocalOfARoomModelOf1000Rooms(benchmark::State& state) {
    SaveLocalCost(state, [] { return Rooms(1000); });
}
BENCHMARK(BM_SaveLocalOfARoomModelOf1000Rooms)->Unit(benchmark::kMicrosecond);

void BM_SaveLocalOfAnIAPModelOf1000Purchases(benchmark::State& state) {
    SaveLocalCost(state, [] { return Purchases(1000); });
}
BENCHMARK(BM_SaveLocalOfAnIAPModelOf1000Purchases)->Unit(benchmark::kMicrosecond);

// The main thread's part of one change of five records through the door: each record's copy and the one
// hand-over of the batch when the scope closes.
void BM_SaveScopeOfFiveRecords(benchmark::State& state) {
    SaveWorld world;
    PropertiesModel properties;
    properties.Identifier = std::string(SaveIdentifier::Properties);
    EnergyModel energy;
    energy.Identifier = std::string(SaveIdentifier::Energy);
    InventoryModel inventory;
    inventory.Identifier = std::string(SaveIdentifier::Inventory);
    // Forty items, deco_0 with amount 0 up to deco_39 with amount 39.
    for (int i = 0; i < 40; ++i) inventory.AllItems["deco_" + std::to_string(i)] = i;
    TutorialModel tutorial;
    tutorial.Identifier = std::string(SaveIdentifier::Tutorial);
    IAPModel iap = Purchases(20);
    for (auto _ : state) {
        {
            // The inner braces close the scope while the clock still runs, so the batch's
            // hand-over is counted. Without them the scope would close only after Settle, and the
            // hand-over would miss both the measured time and the wait.
            SaveScope one;
            properties.SaveLocal();
            energy.SaveLocal();
            inventory.SaveLocal();
            tutorial.SaveLocal();
            iap.SaveLocal();
        }
        state.PauseTiming();
        world.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveScopeOfFiveRecords)->Unit(benchmark::kMicrosecond);

// A start: every entry of a full save (every kind, 20 wonders, 10 home rooms, 1,000 rooms) is asked for
// at once, and frames run until the last result is in.
void BM_LoadAFullSaveAtStart(benchmark::State& state) {
    SaveWorld world;
    std::vector<std::unique_ptr<BaseModel>> saved;
    // Takes each model by value under its own type, since the entries have different classes.
    // SaveLocal runs before the move, while the model still holds its data; the vector then keeps
    // it until the benchmark ends.
    auto keep = [&](auto model, std::string key) {
        // Must be set before SaveLocal: the loads below ask for the same strings.
        model.Identifier = std::move(key);
        model.SaveLocal();
        saved.push_back(std::make_unique<decltype(model)>(std::move(model)));
    };
    keep(PropertiesModel(), std::string(SaveIdentifier::Properties));
    keep(EnergyModel(), std::string(SaveIdentifier::Energy));
    keep(InventoryModel(), std::string(SaveIdentifier::Inventory));
    keep(SocialModel(), std::string(SaveIdentifier::Social));
    keep(Rooms(1000), std::string(SaveIdentifier::Room));
    keep(RoomTypeModel(), std::string(SaveIdentifier::RoomType));
    keep(RoomThemeModel(), std::string(SaveIdentifier::RoomTheme));
    keep(RoomChallengeModel(), std::string(SaveIdentifier::RoomChallenge));
    keep(FindoutModel(), std::string(SaveIdentifier::Findout));
    keep(TutorialModel(), std::string(SaveIdentifier::Tutorial));
    keep(HiveModel(), std::string(SaveIdentifier::Hive));
    keep(Purchases(100), std::string(SaveIdentifier::IAP));
    for (int i = 0; i < 20; ++i) keep(WonderRoomModel(), SaveIdentifier::WonderRoom(i));
    for (int i = 0; i < 10; ++i)
        keep(HiveRoomModel(i, i, 0, std::vector<std::string>{"g1", "g2"}, "[]"), SaveIdentifier::HiveRoom(i));
    // Every write is finished before the clock starts, so the first load does not wait behind the
    // saves.
    world.Settle();
    // 42 entries: 12 single records, 20 wonders and 10 home rooms. The 1,000 rooms count as one,
    // being a single record.
    state.counters["entries"] = static_cast<double>(saved.size());

    for (auto _ : state) {
        std::vector<host::Task<>> loads;
        // The loads return tasks of different types, while WhenAll needs one list of a single
        // type. Each is therefore paired with a plain task that completes when it does, and the
        // loaded model is not kept. The lambda is mutable because its captured copy of the source
        // is the one that sets the result.
        auto load = [&](auto task) {
            host::TaskCompletionSource<> done;
            task.OnCompleted([done]() mutable { done.SetResult(); });
            loads.push_back(done.GetTask());
        };
        CofferSaveLoader& loader = *world.loader;
        load(loader.LoadModel<PropertiesModel>(std::string(SaveIdentifier::Properties)));
        load(loader.LoadModel<EnergyModel>(std::string(SaveIdentifier::Energy)));
        load(loader.LoadModel<InventoryModel>(std::string(SaveIdentifier::Inventory)));
        load(loader.LoadModel<SocialModel>(std::string(SaveIdentifier::Social)));
        load(loader.LoadModel<RoomModel>(std::string(SaveIdentifier::Room)));
        load(loader.LoadModel<RoomTypeModel>(std::string(SaveIdentifier::RoomType)));
        load(loader.LoadModel<RoomThemeModel>(std::string(SaveIdentifier::RoomTheme)));
        load(loader.LoadModel<RoomChallengeModel>(std::string(SaveIdentifier::RoomChallenge)));
        load(loader.LoadModel<FindoutModel>(std::string(SaveIdentifier::Findout)));
        load(loader.LoadModel<TutorialModel>(std::string(SaveIdentifier::Tutorial)));
        load(loader.LoadModel<HiveModel>(std::string(SaveIdentifier::Hive)));
        load(loader.LoadModel<IAPModel>(std::string(SaveIdentifier::IAP)));
        for (int i = 0; i < 20; ++i) load(loader.LoadModel<WonderRoomModel>(SaveIdentifier::WonderRoom(i)));
        for (int i = 0; i < 10; ++i) load(loader.LoadModel<HiveRoomModel>(SaveIdentifier::HiveRoom(i)));
        // All loads are already under way here. Each pass of the loop waits for the store and runs
        // a frame to deliver results, so those frames are part of the measured start, and the loop
        // ends only once the last load has completed.
        host::Task<> all = host::WhenAll(std::move(loads));
        while (!all.IsCompleted()) world.Settle();
    }
}
// Real time, because the main thread sleeps while the I/O thread reads; its CPU time alone would
// leave that wait out.
BENCHMARK(BM_LoadAFullSaveAtStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
