// The gacha's all-in-one card over 2,000 cards in 20 themed boxes of 100: its Setup, which gathers the
// union pool and its shares again at every reuse while the tab scrolls (target: under 1 ms), and a
// ten-draw from that pool with its grants and saves.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Object.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/StorageService.h"
#include "host/ui/DefaultControls.h"

namespace {

using namespace velmo;

constexpr int kBoxes = 20;
constexpr int kCardsPerBox = 100;

struct GachaWorld {
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    PlayerDatabase* hub = nullptr;
    UIMainMenuGachaItem* card = nullptr;

    GachaWorld() {
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        std::string boxes =
            "Id\tName\tType\tThemeId\tHasAds\tGemPriceOnce\tGemPriceTen\tTicketPriceOnce\tTicketPriceTen\t"
            "CoinPriceOnce\tCoinPriceTen\tItemType\tPriority\tbgColor\n"
            "1\tAll\tAllInOne\t0\ttrue\t1\t1\t1\t1\t100\t2000\tGem\t0\tYellow\n";
        std::string cards = "Id\tName\tThemeId\tRate\tStar\n";
        for (int b = 0; b < kBoxes; ++b) {
            const std::string theme = std::to_string(99100 + b);
            boxes += std::to_string(2 + b) + "\tBox\tAdorableBox\t" + theme + "\tfalse\t1\t1\t1\t1\t1\t1\tGem\t1\tCyan\n";
            for (int c = 0; c < kCardsPerBox; ++c)
                cards += std::to_string(1000000 + b * kCardsPerBox + c) + "\tCard\t" + theme + "\t" +
                         std::to_string(1 + c % 7) + "\t" + std::to_string(c % 10 == 0 ? 3 : c % 3 == 0 ? 2 : 1) + "\n";
        }
        ConfigManager::ConfigGacha().LoadFromString(boxes);
        ConfigManager::ConfigDecoGacha().LoadFromString(cards);

        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));
        hub = go->AddComponent<PlayerDatabase>();
        Run(hub->Properties().Init());
        Run(hub->Inventory().Init());
        hub->Properties().AddGem(2000000000, "Bench");
        UIMainMenuGachaItem::RegisterTemplates(engine.templates());
        host::GameObject* parent = host::DefaultControls::CreateUIObject("Cards");
        card = host::Object::Instantiate(UIMainMenuGachaItem::kAllInOneTemplate, parent->transform())
                   ->GetComponent<UIMainMenuGachaItem>();
        Step();
    }
    ~GachaWorld() {
        BaseModel::SetSaveLoader({});
        ConfigManager::ConfigGacha().Clear();
        ConfigManager::ConfigDecoGacha().Clear();
    }

    void Step() {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    void Run(const host::Task<>& task) {
        while (!task.IsCompleted()) Step();
    }
};

void BM_GachaAllInOneSetup(benchmark::State& state) {
    GachaWorld world;
    const ConfigGachaRecord* box = ConfigManager::ConfigGacha().GetById(1);
    for (auto _ : state) world.card->Setup(box);
    state.counters["pool"] = static_cast<double>(world.card->Pool().size());
}
BENCHMARK(BM_GachaAllInOneSetup)->Unit(benchmark::kMicrosecond);

void BM_GachaDrawTenFromTheUnionPool(benchmark::State& state) {
    GachaWorld world;
    world.card->Setup(ConfigManager::ConfigGacha().GetById(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.card->GetItemDrawTen(false, 1));
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GachaDrawTenFromTheUnionPool)->Unit(benchmark::kMicrosecond);

}  // namespace
