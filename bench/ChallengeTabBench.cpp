// The daily challenge tab as the menu scene builds it (the real card and gift templates, 540 x 960) on a
// level-6 day of 10 rooms and 5 gifts, half the rooms done: a Setup of the shown tab (the list, the gifts,
// the grid's cards set up again, the slider, the level and the countdown restarted) with its frame, and
// one second of the countdown. Target: under 1 ms of logic each.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"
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
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace {

using namespace velmo;

// A whole menu world for one benchmark: engine, in-memory style storage under /bench, filled
// challenge tables, player data and the room view with the challenge tab shown. The log capture is
// the first member, so it is made before the engine and outlives it, taking in what is logged
// while the engine starts and is torn down.
struct ChallengeWorld {
    host::ScopedLogCapture quiet;
    std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
    host::Engine engine{host::Engine::Options{std::make_unique<host::NullBackend>(), clock}};
    PlayerDatabase* hub = nullptr;
    UIMainMenuRoomView* view = nullptr;
    UIChallengeTab* tab = nullptr;

    ChallengeWorld() {
        host::Screen::SetResolution(540, 960);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/bench"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        std::vector<testing::PoolRow> pool;
        // Twelve rooms with ids 110000 to 110011, four of each difficulty: 0 to 3 Easy, 4 to 7
        // Medium, 8 to 11 Hard.
        for (int i = 0; i < 12; ++i) pool.push_back({110000 + i, i < 4 ? "Easy" : i < 8 ? "Medium" : "Hard"});
        testing::FillChallengePool(pool);
        std::vector<testing::LevelRow> levels;
        for (int level = 1; level <= 6; ++level) levels.push_back({level, 2, 4, 4, "2_3", "3_4"});
        testing::FillChallengeLevels(levels);

        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        // The save loader is set on BaseModel itself, not on one model, and has to be there before
        // the challenge data is initialised below.
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));
        hub = go->AddComponent<PlayerDatabase>();
        // The tables are filled and the loader is set by now; the day's rooms can be read only
        // once this task has completed.
        Run(hub->Challenge().Init());
        const std::vector<RoomChallengeModel::RoomChallengeData> today = hub->Challenge().GetCurrentListRoomChallenge();
        // Completes the first half of the day's list, 5 of 10 rooms, so the tab has both done and
        // open cards to show. The loop walks its own copy of the list, which completing a room
        // can't change.
        for (std::size_t i = 0; i < today.size() / 2; ++i) hub->Challenge().HandleCompletedRoom(today[i].ID);

        // Registered ahead of Build, so the card and gift templates are there when the view is
        // made.
        RoomViewBuilder::RegisterTemplates(engine.templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        view = RoomViewBuilder::Build(canvas->transform(), nullptr);
        tab = host::GameObject::FindObjectOfType<UIChallengeTab>(true);
        view->TabManager()->OnChallengeTabClick();
        // Three frames pass after the click, so the work of first showing the tab falls outside
        // the measurements.
        for (int i = 0; i < 3; ++i) Step(1.0 / 60.0);
    }
    // The loader is a component in this world, yet BaseModel would go on holding it. It is cleared
    // here, before the members and with them the engine are destroyed, so the next world starts
    // without a stale one.
    ~ChallengeWorld() { BaseModel::SetSaveLoader({}); }

    // Waits for the save store before each frame, so no frame starts with a write from an earlier
    // one still under way. Inside a benchmark loop that wait is part of the measured time.
    void Step(double dt) {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(dt);
    }
    // Drives frames until the task completes; there is no limit, so a task that never completes
    // would hang the benchmark.
    void Run(const host::Task<>& task) {
        while (!task.IsCompleted()) Step(1.0 / 60.0);
    }
};

void BM_ChallengeTabSetupTenRoomsFiveGifts(benchmark::State& state) {
    ChallengeWorld world;
    for (auto _ : state) {
        // The tab is already shown and filled, so this measures setting it up again, not its first
        // building.
        world.tab->Setup();
        world.Step(1.0 / 60.0);
    }
    state.counters["rooms"] = static_cast<double>(world.tab->Data().size());
}
BENCHMARK(BM_ChallengeTabSetupTenRoomsFiveGifts)->Unit(benchmark::kMicrosecond);

void BM_ChallengeTabCountdownTick(benchmark::State& state) {
    ChallengeWorld world;
    // One step of a whole second, so each round moves the countdown on by one second.
    for (auto _ : state) world.Step(1.0);
    state.counters["remaining"] = world.tab->Remaining();
}
BENCHMARK(BM_ChallengeTabCountdownTick)->Unit(benchmark::kMicrosecond);

}  // namespace
