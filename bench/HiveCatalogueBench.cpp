// The hive catalogue after a placement: UIHiveDecoFilters::GetAll in sub-tab mode over a hive shop of
// 2,000 rows (all listed: kitchen devices of an unlocked theme, a third of them in stock), and
// UIHiveListDeco::ShowScrollDeco building and sorting those rows; beside it the sort alone, as the
// exchange sort on the rows themselves and as the list does it on weights worked out once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "ui-framework/Utils/OxUtils.h"

namespace {

constexpr int kRows = 2000;
const char* const kPriceTypes[] = {"Coin", "Gem", "Gacha", "Findout"};

struct CatalogueBench {
    // The engine is built before the constructor body runs, because every GameObject::Create and
    // AddComponent call there needs one. The three pointers below only refer to components sitting
    // on those objects and are not freed here.
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::HiveEditRecording* recording = nullptr;
    velmo::UIHiveDecoFilters* filters = nullptr;
    velmo::UIHiveListDeco* list = nullptr;

    CatalogueBench() {
        host::Debug::SetFilter(host::LogType::Error);
        // Both tables are tab-separated text with a header row, so the values appended in the loop
        // must keep the header's column order. A decoration row ends in a tab, which leaves its
        // thirteenth column, FLColliderRects, empty.
        std::string decos =
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects";
        std::string shop = "Id\tCoin\tGem\tPriceType\tEnable";
        const int types[] = {138, 139, 149, 150, 151};
        std::vector<int> ids;
        for (int i = 0; i < kRows; ++i) {
            // Rows rotate through the five id prefixes, and i / 5 counts up within each prefix, so
            // no id repeats. Row 7 gets prefix 149 and number 1, which gives 1491001; the last
            // row, 1999, gets 1511399.
            const int id = types[i % 5] * 10000 + 1000 + i / 5;
            ids.push_back(id);
            decos += "\n" + std::to_string(id) + "\tDeco\t99001\tfalse\tIndoor\t2\t2\t2\tfalse\tfalse\t2\tIndoor\t";
            // The price type changes every three rows and repeats every twelve: rows 0 to 2 are
            // Coin, rows 6 to 8 are Gacha. Since the stock loop below takes every third row, one
            // row of each full run of three is in stock, and all four price types have both
            // stocked and unstocked rows.
            shop += "\n" + std::to_string(id) + "\t100\t5\t" + kPriceTypes[(i / 3) % 4] + "\ttrue";
        }
        velmo::ConfigManager::ConfigDeco().LoadFromString(decos);
        velmo::ConfigManager::ConfigHiveShop().LoadFromString(shop);
        // The theme id 99001 must match the ThemeId written into every decoration row, or the rows
        // would belong to a theme without an unlock entry.
        velmo::ConfigManager::ConfigHiveThemeUnlock().LoadFromString(
            "Id\tDecoPriceFactor\tEnable\tUnlockType\tUnlockRequire\n99001\t1\ttrue\tRoomTheme\t520010");
        host::GameObject::Create("Notices")->AddComponent<velmo::NoticeManager>();
        recording = host::GameObject::Create("Recording")->AddComponent<velmo::HiveEditRecording>();
        recording->Setup();
        // Takes rows 0, 3, 6 and so on up to 1998, which is 667 of the 2,000. Setup has to come
        // first, as the recording is changed here.
        for (int i = 0; i < kRows; i += 3) recording->RemoveFromRoom(ids[static_cast<std::size_t>(i)]);
        host::GameObject* go = host::GameObject::Create("Catalogue");
        filters = go->AddComponent<velmo::UIHiveDecoFilters>();
        auto* subTabs = go->AddComponent<velmo::UIHiveListSubTab>();
        list = go->AddComponent<velmo::UIHiveListDeco>();
        // Filters and sub tabs refer to each other, and the list reads from the filters. All the
        // links are set before OnTabClick chooses the Kitchen tab, so the click runs on a fully
        // wired catalogue.
        filters->SetEditRecording(recording);
        filters->SetSubTabs(subTabs);
        subTabs->SetFilters(filters);
        list->SetFilter(filters);
        filters->OnTabClick(velmo::UIHiveDecoFilters::Tab::Kitchen);
    }
};

void BM_HiveCatalogueGetAllSubTab(benchmark::State& state) {
    CatalogueBench bench;
    std::size_t listed = 0;
    for (auto _ : state) {
        auto all = bench.filters->GetAll();
        // An empty result counts as zero rows, so a run in which the filters listed nothing shows
        // up in the rows counter and does not pass for a fast one.
        listed = all ? all->size() : 0;
        benchmark::DoNotOptimize(all);
    }
    state.counters["rows"] = static_cast<double>(listed);
}
BENCHMARK(BM_HiveCatalogueGetAllSubTab)->Unit(benchmark::kMillisecond);

void BM_HiveCatalogueShowScrollDeco(benchmark::State& state) {
    CatalogueBench bench;
    for (auto _ : state) bench.list->ShowScrollDeco();
    // Items() can be empty, hence the test before its size is read. The counter is taken after the
    // loop and so describes the last list built.
    state.counters["rows"] = static_cast<double>(bench.list->Items() ? bench.list->Items()->size() : 0);
}
BENCHMARK(BM_HiveCatalogueShowScrollDeco)->Unit(benchmark::kMillisecond);

// The exchange sort comparing the rows' weights at every step.
void BM_HiveCatalogueSortOnRows(benchmark::State& state) {
    CatalogueBench bench;
    const std::vector<velmo::UIHiveDecoItem::Info> rows = bench.filters->GetAll().value();
    for (auto _ : state) {
        // Each pass needs the unsorted order again, because sorting an already sorted list would
        // measure something else. The copy is inside the timed loop, and the weights benchmark
        // below makes the same copy, so the two times stay comparable.
        std::vector<velmo::UIHiveDecoItem::Info> items = rows;
        // The comparison works out two weights each time it is called. An exchange sort of 2,000
        // rows has up to 1,999,000 pairs to compare, so the cost of SortWeight is multiplied far
        // beyond one call per row.
        tarn::utils::OxUtils::BubbleSort(items, [](const velmo::UIHiveDecoItem::Info& a,
                                                   const velmo::UIHiveDecoItem::Info& b) {
            return velmo::UIHiveListDeco::SortWeight(a) < velmo::UIHiveListDeco::SortWeight(b);
        });
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_HiveCatalogueSortOnRows)->Unit(benchmark::kMillisecond);

// The same order, on weights worked out once per row.
void BM_HiveCatalogueSortOnWeights(benchmark::State& state) {
    CatalogueBench bench;
    // The rows are fetched once outside the loop, so filtering is left out of the measured time.
    const std::vector<velmo::UIHiveDecoItem::Info> rows = bench.filters->GetAll().value();
    for (auto _ : state) {
        std::vector<velmo::UIHiveDecoItem::Info> items = rows;
        velmo::UIHiveListDeco::SortItems(items);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_HiveCatalogueSortOnWeights)->Unit(benchmark::kMillisecond);

}  // namespace
