// The gacha's all-in-one card over 2,000 cards in 20 themed boxes of 100: its Setup, which gathers the
// union pool and its shares again at every reuse while the tab scrolls (target: under 1 ms), and a
// ten-draw from that pool with its grants and saves. Then the drop list of a box of 500 cards (a third
// owned) as its info button opens it on the 540 x 960 menu: one show with its frame (the ids read
// and looked up, the exchange sort, the rows on screen set up again) and the instant hide after it, and
// the exchange sort alone (target: under 5 ms). The cards name no decoration, so no icon loads.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Object.h"
#include "host/render/Screen.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/StorageService.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace {

using namespace velmo;

// Runs gacha UI objects on a null-backend engine with a manual clock. GachaWorld generates the box
// and card tables as tab-separated text, loads them into static config tables, sets up storage and
// player data, and creates one card; DropListWorld feeds that card's pool to a popup. Each
// benchmark builds its own world before its timed loop. The destructor clears the static tables
// and save loader, so two worlds must not be alive together.
constexpr int kBoxes = 20;
constexpr int kCardsPerBox = 100;

struct GachaWorld {
    // Declared before the engine, so it is constructed first and destroyed last, and spans the
    // engine's start and teardown.
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    PlayerDatabase* hub = nullptr;
    UIMainMenuGachaItem* card = nullptr;

    explicit GachaWorld(int boxCount = kBoxes, int cardsPerBox = kCardsPerBox) {
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        std::string boxes =
            "Id\tName\tType\tThemeId\tHasAds\tGemPriceOnce\tGemPriceTen\tTicketPriceOnce\tTicketPriceTen\t"
            "CoinPriceOnce\tCoinPriceTen\tItemType\tPriority\tbgColor\n"
            "1\tAll\tAllInOne\t0\ttrue\t1\t1\t1\t1\t100\t2000\tGem\t0\tYellow\n";
        std::string cards = "Id\tName\tThemeId\tRate\tStar\n";
        // Themed boxes start at id 2, because id 1 is the all-in-one row, and share a theme id
        // with their cards. With 100 cards per box, b = 3 and c = 7 give box 5, theme 99103 and
        // card 1000307, so card ids never collide.
        for (int b = 0; b < boxCount; ++b) {
            const std::string theme = std::to_string(99100 + b);
            boxes += std::to_string(2 + b) + "\tBox\tAdorableBox\t" + theme + "\tfalse\t1\t1\t1\t1\t1\t1\tGem\t1\tCyan\n";
            // The test for tens comes before the test for threes, so c = 30 gets three stars, not
            // two. A box of 100 cards has 10 three-star, 30 two-star and 60 one-star cards.
            for (int c = 0; c < cardsPerBox; ++c)
                cards += std::to_string(1000000 + b * cardsPerBox + c) + "\tCard\t" + theme + "\t" +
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
    // The body runs before the members are destroyed, so the static loader reference is dropped
    // while the engine still exists, and the next world starts from empty tables.
    ~GachaWorld() {
        BaseModel::SetSaveLoader({});
        ConfigManager::ConfigGacha().Clear();
        ConfigManager::ConfigDecoGacha().Clear();
    }

    // Waits for pending saves first, so the frame that follows finds them finished. The frame
    // advances by a fixed 1/60 s.
    void Step() {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    // There is no frame limit, so the task must be one that repeated Step calls can complete.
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
        // The wait for save writes and the frame stay outside the timing; finishing them here
        // keeps one draw's leftover work out of the next.
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GachaDrawTenFromTheUnionPool)->Unit(benchmark::kMicrosecond);

// The drop list of the all-in-one box over a single themed box of 500 cards, ready to show.
struct DropListWorld : GachaWorld {
    static constexpr int kCards = 500;
    UIGachaItemListPopup* popup = nullptr;
    std::shared_ptr<UIGachaItemListPopup::Param> param = std::make_shared<UIGachaItemListPopup::Param>();

    DropListWorld() : GachaWorld(1, kCards) {
        host::Screen::SetResolution(540, 960);
        card->Setup(ConfigManager::ConfigGacha().GetById(1));
        // 1000000 leaves remainder 1 when divided by 3, so the owned cards are c = 2, 5, 8 and so
        // on, 166 of 500. None of them has two stars, since that needs c divisible by 3.
        for (const ConfigDecoGachaRecord* record : card->Pool()) {
            param->LstItemInfos.push_back(std::to_string(record->Id));
            if (record->Id % 3 == 0) hub->Inventory().AddItem(param->LstItemInfos.back(), 1);
        }
        param->rateOneStar = 0.7f;
        param->rateTwoStar = 0.25f;
        param->rateThreeStar = 0.05f;
        UIGachaItemListPopup::RegisterTemplates(engine.templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        host::GameObject* root =
            engine.templates().Instantiate(UIGachaItemListPopup::kTemplateName, canvas->transform());
        auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
        controller->ShowBehavior.InstantAnimation = true;
        controller->HideBehavior.InstantAnimation = true;
        popup = root->GetComponent<UIGachaItemListPopup>();
        popup->Initialize(param);
        Step();
    }
};

// Show, one full frame and the hide are all timed. The counters are read after the last hide, so
// they rely on the popup keeping its list.
void BM_GachaDropListShow500Cards(benchmark::State& state) {
    DropListWorld world;
    for (auto _ : state) {
        world.popup->Show(world.param);
        world.Step();
        world.popup->Hide(true);
    }
    state.counters["cards"] = static_cast<double>(world.popup->ItemInfos().size());
    state.counters["rows"] = world.popup->parts().scrollItems->itemCount();
}
BENCHMARK(BM_GachaDropListShow500Cards)->Unit(benchmark::kMicrosecond);

// The exchange sort of the drop list, from the table's order each time.
void BM_GachaDropListExchangeSort500Cards(benchmark::State& state) {
    DropListWorld world;
    world.popup->Show(world.param);
    world.Step();
    std::vector<std::shared_ptr<UIGachaListSubItem::Info>> unsorted = world.popup->ItemInfos();
    // Show has already sorted the list by stars; ordering by id restores the table order, because
    // ids rise with the rows.
    std::sort(unsorted.begin(), unsorted.end(),
              [](const auto& a, const auto& b) { return a->Record->Id < b->Record->Id; });
    for (auto _ : state) {
        // The sort works in place, so each iteration needs a fresh copy. The copy is timed too,
        // but only shared pointers are copied, not the infos.
        std::vector<std::shared_ptr<UIGachaListSubItem::Info>> infos = unsorted;
        // The comparison is also true for equal stars, such as 2 against 2, so it is no strict
        // weak ordering and must not be passed to std::sort.
        tarn::utils::OxUtils::BubbleSort(infos, [](const auto& a, const auto& b) {
            return a->Record->Star >= b->Record->Star;
        });
        benchmark::DoNotOptimize(infos.data());
    }
}
BENCHMARK(BM_GachaDropListExchangeSort500Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
