// The player data hub: its start-up over a full store (from Init to done, the opening 150 ms wait passed on
// a manual clock), and a frame in which the one-second tick runs, with the preference write at its end on
// the real file system. Parts another branch still fills in load records of their real sizes instead.

#include <benchmark/benchmark.h>

#include <functional>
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
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace velmo;

// A part that loads the given records, all at once, as its real Init will.
template <class Part>
class LoadingPart : public Part {
public:
    template <class Model>
    LoadingPart& Loads(std::string key) {
        loads_.push_back([this, key] { return Finished(this->template LoadRecord<Model>(key)); });
        return *this;
    }
    host::Task<> Init() override {
        std::vector<host::Task<>> all;
        for (const auto& load : loads_) all.push_back(load());
        co_await host::WhenAll(std::move(all));
    }

private:
    template <class T>
    static host::Task<> Finished(host::Task<T> task) {
        co_await task;
    }
    std::vector<std::function<host::Task<>()>> loads_;
};

template <class Part>
std::unique_ptr<LoadingPart<Part>> Loading() {
    return std::make_unique<LoadingPart<Part>>();
}

PlayerDatabase::Parts FullSizeParts() {
    PlayerDatabase::Parts parts;
    auto properties = Loading<PlayerProperty>();
    properties->template Loads<PropertiesModel>(std::string(SaveIdentifier::Properties));
    parts.Properties = std::move(properties);
    auto energy = Loading<PlayerEnergy>();
    energy->template Loads<EnergyModel>(std::string(SaveIdentifier::Energy));
    parts.Energy = std::move(energy);
    auto room = Loading<PlayerRoom>();
    room->template Loads<RoomModel>(std::string(SaveIdentifier::Room))
        .template Loads<RoomTypeModel>(std::string(SaveIdentifier::RoomType))
        .template Loads<RoomThemeModel>(std::string(SaveIdentifier::RoomTheme));
    parts.Room = std::move(room);
    auto hive = Loading<PlayerHive>();
    hive->template Loads<HiveModel>(std::string(SaveIdentifier::Hive));
    for (int i = 0; i < 10; ++i) hive->template Loads<HiveRoomModel>(SaveIdentifier::HiveRoom(i));
    parts.Hive = std::move(hive);
    auto wonder = Loading<PlayerWonder>();
    for (int i = 0; i < 20; ++i) wonder->template Loads<WonderRoomModel>(SaveIdentifier::WonderRoom(i));
    parts.Wonder = std::move(wonder);
    auto social = Loading<PlayerSocial>();
    social->template Loads<SocialModel>(std::string(SaveIdentifier::Social));
    parts.Social = std::move(social);
    auto iap = Loading<PlayerIAP>();
    iap->template Loads<IAPModel>(std::string(SaveIdentifier::IAP));
    parts.IAP = std::move(iap);
    auto challenge = Loading<PlayerRoomChallenge>();
    challenge->template Loads<RoomChallengeModel>(std::string(SaveIdentifier::RoomChallenge));
    parts.Challenge = std::move(challenge);
    auto findout = Loading<PlayerFindout>();
    findout->template Loads<FindoutModel>(std::string(SaveIdentifier::Findout));
    parts.Findout = std::move(findout);
    return parts;  // inventory, tutorial and notifications are the real parts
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
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>(FullSizeParts());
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
    Keep(HiveModel(), std::string(SaveIdentifier::Hive));
    for (int i = 0; i < 20; ++i) Keep(WonderRoomModel(), SaveIdentifier::WonderRoom(i));
    for (int i = 0; i < 10; ++i)
        Keep(HiveRoomModel(i, i, 0, std::vector<std::string>{"g1", "g2"}, "[]"), SaveIdentifier::HiveRoom(i));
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
