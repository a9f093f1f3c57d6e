// The gacha's drop list for a box of 500 cards (a third owned), as the box card's info button opens it on
// the 540 x 960 menu: one show with its frame (the ids read and looked up, the exchange sort, the rows on
// screen set up again) and the instant hide after it, and the exchange sort alone. Target: under 5 ms.
// The cards name no decoration, so the icons load nothing here.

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
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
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

constexpr int kCards = 500;

struct DropListWorld {
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    UIGachaItemListPopup* popup = nullptr;
    std::shared_ptr<UIGachaItemListPopup::Param> param = std::make_shared<UIGachaItemListPopup::Param>();

    DropListWorld() {
        host::Screen::SetResolution(540, 960);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        // Stars in the table's usual mix: one in ten three-star, a third two-star, the rest one-star.
        std::string cards = "Id\tName\tThemeId\tRate\tStar\n";
        for (int c = 0; c < kCards; ++c) {
            const std::string id = std::to_string(1000000 + c);
            cards += id + "\tCard\t99100\t" + std::to_string(1 + c % 7) + "\t" +
                     std::to_string(c % 10 == 0 ? 3 : c % 3 == 0 ? 2 : 1) + "\n";
            param->LstItemInfos.push_back(id);
        }
        ConfigManager::ConfigDecoGacha().LoadFromString(cards);
        param->rateOneStar = 0.7f;
        param->rateTwoStar = 0.25f;
        param->rateThreeStar = 0.05f;

        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));
        PlayerDatabase* hub = go->AddComponent<PlayerDatabase>();
        Run(hub->Inventory().Init());
        for (int c = 0; c < kCards; c += 3) hub->Inventory().AddItem(std::to_string(1000000 + c), 1);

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
    ~DropListWorld() {
        BaseModel::SetSaveLoader({});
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

// The exchange sort of the list, from the table's order each time.
void BM_GachaDropListExchangeSort500Cards(benchmark::State& state) {
    DropListWorld world;
    world.popup->Show(world.param);
    world.Step();
    const std::vector<std::shared_ptr<UIGachaListSubItem::Info>> sorted = world.popup->ItemInfos();
    std::vector<std::shared_ptr<UIGachaListSubItem::Info>> unsorted = sorted;
    std::sort(unsorted.begin(), unsorted.end(),
              [](const auto& a, const auto& b) { return a->Record->Id < b->Record->Id; });
    for (auto _ : state) {
        std::vector<std::shared_ptr<UIGachaListSubItem::Info>> infos = unsorted;
        tarn::utils::OxUtils::BubbleSort(infos, [](const auto& a, const auto& b) {
            return a->Record->Star >= b->Record->Star;
        });
        benchmark::DoNotOptimize(infos.data());
    }
}
BENCHMARK(BM_GachaDropListExchangeSort500Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
