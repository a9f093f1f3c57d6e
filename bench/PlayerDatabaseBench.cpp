// The player data hub with its real parts: its start-up over a full store (from Init to done, the opening
// 150 ms wait passed on a manual clock), and a frame in which the one-second tick runs, with the preference
// write at its end on the real file system.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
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
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace velmo;

constexpr int kWonders = 20;
constexpr int kHomeRooms = 10;

int WonderId(int i) {
    return 300000 + i;
}

// One start of the game over a data folder: an engine with the save preset and a hub.
struct Game {
    host::ScopedLogCapture quiet;
    std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
    host::Engine engine{host::Engine::Options{std::make_unique<host::NullBackend>(), clock}};
    PlayerDatabase* hub = nullptr;

    explicit Game(const std::filesystem::path& folder) {
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
        testing::FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        std::vector<int> wonders;
        for (int i = 0; i < kWonders; ++i) wonders.push_back(WonderId(i));
        testing::FillWonders(wonders);
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>();
    }
    ~Game() { BaseModel::SetSaveLoader({}); }
    host::SaveStore& store() { return engine.Service<host::StorageService>().saveStore(); }
    void Settle() {
        store().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    // Init to done; the opening wait is one step of the manual clock.
    bool Start() {
        bool done = false;
        hub->Init({}, [&] { done = true; });
        engine.Step(0.15);
        for (int i = 0; i < 1000 && !done; ++i) Settle();
        return done;
    }
};

template <class T>
void Keep(T model, std::string key) {
    model.Identifier = std::move(key);
    model.SaveLocal();
}

// Every part's entries: 1,000 rooms, 20 wonders, 10 home rooms, 500 owned decorations, 100 purchases.
void WriteFullStore(const std::filesystem::path& folder) {
    Game game(folder);
    RoomModel rooms;
    for (int i = 0; i < 1000; ++i)
        rooms.AllRoomDatas[std::to_string(100000 + i)] = {100000 + i, 1000 + i, i % 17, i % 3, i % 2};
    Keep(std::move(rooms), std::string(SaveIdentifier::Room));
    InventoryModel inventory;
    for (int i = 0; i < 500; ++i) inventory.AllItems[std::to_string(1000000 + i)] = i % 4;
    Keep(std::move(inventory), std::string(SaveIdentifier::Inventory));
    IAPModel iap;
    for (int i = 0; i < 100; ++i) {
        iap.History.emplace_back("pack_" + std::to_string(i % 12), "1_500;2_20;");
        iap.AllPurchases["pack_" + std::to_string(i % 12)] += 1;
    }
    Keep(std::move(iap), std::string(SaveIdentifier::IAP));
    Keep(PropertiesModel(), std::string(SaveIdentifier::Properties));
    Keep(EnergyModel(), std::string(SaveIdentifier::Energy));
    Keep(SocialModel(), std::string(SaveIdentifier::Social));
    Keep(RoomTypeModel(), std::string(SaveIdentifier::RoomType));
    Keep(RoomThemeModel(), std::string(SaveIdentifier::RoomTheme));
    Keep(RoomChallengeModel(), std::string(SaveIdentifier::RoomChallenge));
    Keep(FindoutModel(), std::string(SaveIdentifier::Findout));
    TutorialModel tutorial;
    tutorial.AllBigSteps = {{"FirstRoom", true}, {"SecondRoom", true}, {"Complete", true}};
    Keep(std::move(tutorial), std::string(SaveIdentifier::Tutorial));
    HiveModel hive;
    hive.RoomCount = kHomeRooms;
    hive.HiveVersion = PlayerHive::kCurrentHiveVersion;
    Keep(std::move(hive), std::string(SaveIdentifier::Hive));
    for (int i = 0; i < kWonders; ++i) {
        WonderRoomModel wonder;
        wonder.Id = WonderId(i);
        Keep(std::move(wonder), SaveIdentifier::WonderRoom(WonderId(i)));
    }
    for (int i = 0; i < kHomeRooms; ++i)
        Keep(HiveRoomModel(i, i, 0, std::vector<std::string>{"g1", "g2"}, "{}"), SaveIdentifier::HiveRoom(i));
    game.Settle();
}

void BM_PlayerDatabaseStartUpOverAFullStore(benchmark::State& state) {
    host::testing::TempFolder folder;
    WriteFullStore(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(folder.path());
        state.ResumeTiming();
        if (!game->Start()) state.SkipWithError("the start-up did not finish");
        state.PauseTiming();
        if (game->hub->Hive().RoomCount() != kHomeRooms ||
            game->hub->Inventory().ReadOnlyAllItems().size() != 500)
            state.SkipWithError("the store was not loaded whole");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayerDatabaseStartUpOverAFullStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of one second: the tick with its subscribers, then the store's end-of-frame preference write,
// which the main thread hands to the store's writer thread.
void BM_PlayerDatabaseTickFrame(benchmark::State& state) {
    host::testing::TempFolder folder;
    WriteFullStore(folder.path());
    Game game(folder.path());
    if (!game.Start()) state.SkipWithError("the start-up did not finish");
    host::Preferences& prefs = game.engine.Service<host::StorageService>().preferences();
    for (auto _ : state) {
        game.engine.Step(1.0);
        state.PauseTiming();
        prefs.WaitForWrites();  // a second passes before the next tick: the writer is idle again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayerDatabaseTickFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
