// The menu's Room and Theme tabs over 50 themes of 10 rooms, half the rooms completed, as the menu scene
// builds them (the real card templates, 540 x 960): the Room tab's first Setup with its frame, one expand
// with its relayout, a frame of scrolling with two cards expanded, and a frame of scrolling the Theme tab.
// Target: under 1 ms of logic per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"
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
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace {

using namespace velmo;

// Times the menu's two card tabs on generated data, without loading any scene. MenuWorld fills the
// config tables, completes rooms through the player database, builds the view and hands it the
// theme list. Each benchmark then clicks a tab and steps a frame before it expands or scrolls.
// Frames go through MenuWorld::Step, which first drains the save store, so that wait is part of
// what is timed.
constexpr int kThemes = 50;
constexpr int kRoomsPerTheme = 10;

struct MenuWorld {
    // Declared before the engine, so it is constructed first and destroyed last, and the capture
    // spans the engine's whole life.
    host::ScopedLogCapture quiet;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    PlayerDatabase* hub = nullptr;
    UIMainMenuRoomView* view = nullptr;
    std::shared_ptr<UIRoomTab::RoomTypeList> themes = std::make_shared<UIRoomTab::RoomTypeList>();

    MenuWorld() {
        host::Screen::SetResolution(540, 960);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        std::vector<testing::RoomRow> rooms;
        std::vector<int> themeIds;
        // Ids are assigned in blocks of ten: i = 27 gives room 100027 in theme 520002. The theme
        // ids filled in below must cover the same range.
        for (int i = 0; i < kThemes * kRoomsPerTheme; ++i)
            rooms.push_back({100000 + i, 510000, 520000 + i / kRoomsPerTheme});
        for (int t = 0; t < kThemes; ++t) themeIds.push_back(520000 + t);
        testing::FillRooms(rooms);
        testing::FillRoomTypes({{510000, 0}});
        testing::FillRoomThemes(themeIds);

        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        // The loader is held statically by BaseModel and is set before the database is added and
        // initialised. The destructor has to undo it.
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));
        hub = go->AddComponent<PlayerDatabase>();
        Run(hub->Room().Init());
        // Completes the first 250 of 500 rooms in id order, so themes 520000 to 520024 are wholly
        // completed and the other 25 have none completed, rather than each theme being half done.
        for (int i = 0; i < kThemes * kRoomsPerTheme / 2; ++i) hub->Room().CompleteRoom(100000 + i, 60, false, false);
        Step();

        for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records()) {
            UIRoomTab::RoomTypeData data;
            // Points into the config table's own records, so that table must not be refilled while
            // the theme list is in use.
            data.RoomThemeRecord = &theme;
            if (const ConfigRoom::Rows* list = ConfigManager::ConfigRoom().GetListByThemeId(theme.Id))
                data.LstRoomConfigs = *list;
            themes->push_back(std::move(data));
        }
        RoomViewBuilder::RegisterTemplates(engine.templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        view = RoomViewBuilder::Build(canvas->transform(), nullptr);
        view->RoomTab()->SetRoomTypeData(themes);
        Step();
    }
    // The body runs before the members are destroyed, so the static reference is cleared while the
    // engine and the loader component still exist. This matters where one process builds many
    // worlds in turn.
    ~MenuWorld() { BaseModel::SetSaveLoader({}); }

    void Step() {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    // Steps frames until the task completes. There is no frame limit, so a task that never
    // completes would hang the run.
    void Run(const host::Task<>& task) {
        while (!task.IsCompleted()) Step();
    }
    // Gives null when the item is not among the shown ones or carries no card component; callers
    // check before clicking.
    UIMainMenuRoomTypeItem* ShownCard(int index) {
        host::LoopListItem* item = view->RoomTab()->Scroll()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<UIMainMenuRoomTypeItem>() : nullptr;
    }
};

void BM_RoomTabFirstSetup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The first setup can be measured only once per world, so each iteration builds another.
        // Building and destroying it both fall in paused time.
        auto world = std::make_unique<MenuWorld>();
        state.ResumeTiming();
        world->view->TabManager()->OnRoomTabClick();
        world->Step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomTabFirstSetup)->Unit(benchmark::kMillisecond);

void BM_RoomTabExpandWithRelayout(benchmark::State& state) {
    MenuWorld world;
    world.view->TabManager()->OnRoomTabClick();
    world.Step();
    // Read once, so every iteration aims at the same item index even if the relayout changes which
    // item is shown first. If that card is no longer shown, the iteration times a plain frame.
    const int first = world.view->RoomTab()->Scroll()->firstShownItemIndex();
    for (auto _ : state) {
        if (UIMainMenuRoomTypeItem* card = world.ShownCard(first + 1)) card->OnExpandClick();
        world.Step();
    }
}
BENCHMARK(BM_RoomTabExpandWithRelayout)->Unit(benchmark::kMicrosecond);

// One screen of scrolling over 30 frames, there and back, with the tab's card and the next one expanded.
void BM_RoomTabScrollFrameTwoExpanded(benchmark::State& state) {
    MenuWorld world;
    world.view->TabManager()->OnRoomTabClick();
    world.Step();
    host::LoopListView* list = world.view->RoomTab()->Scroll();
    if (UIMainMenuRoomTypeItem* next = world.ShownCard(list->firstShownItemIndex() + 1)) next->OnExpandClick();
    world.Step();
    // Taken after the expanded card has been laid out, so the scrolling starts from the settled
    // offset.
    const float start = list->scrollOffset();
    const float screen = list->viewportSize();
    int frame = 0;
    for (auto _ : state) {
        const int leg = frame % 60;
        // A triangle wave over 60 frames: t is 0 at frame 0, 0.5 at 15, 1 at 30, 0.5 at 45 and
        // 1/30 at 59, then 0 again. The offset thus moves a thirtieth of the viewport per frame
        // and never jumps at the turn.
        const float t = leg < 30 ? leg / 30.0f : (60 - leg) / 30.0f;
        list->SetScrollOffset(start + screen * t);
        world.Step();
        ++frame;
    }
}
BENCHMARK(BM_RoomTabScrollFrameTwoExpanded)->Unit(benchmark::kMicrosecond);

void BM_ThemeTabScrollFrame(benchmark::State& state) {
    MenuWorld world;
    world.view->TabManager()->OnThemeTabClick();
    world.Step();
    UIThemeTab* tab = host::GameObject::FindObjectOfType<UIThemeTab>();
    host::LoopListView* list = tab->Scroll();
    const float screen = list->viewportSize();
    int frame = 0;
    for (auto _ : state) {
        const int leg = frame % 60;
        const float t = leg < 30 ? leg / 30.0f : (60 - leg) / 30.0f;
        // Uses the same there-and-back wave as the Room tab, but measured from offset zero.
        list->SetScrollOffset(screen * t);
        world.Step();
        ++frame;
    }
}
BENCHMARK(BM_ThemeTabScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
