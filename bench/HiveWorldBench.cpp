// The home world as the Hive tab builds it when it first opens: HiveManager::Init over a saved home of 10
// rooms of 100 decorations each (16 tables, 64 vases on them, 10 pictures and 10 windows on the walls),
// every room with its ring of shadow rooms, on the packed game content and the null backend with the
// atlases loaded; and the first frame drawn after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/storage/StorageService.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace velmo;
using Clock = std::chrono::steady_clock;

// Sets the length of kPlaces, the RoomCount in the summary, the number of room saves and the check
// for readiness, so these four stay in step. Raising it needs more entries in kPlaces, as missing
// ones would be value-initialised and share a place.
constexpr int kRooms = 10;
// Room places of a home grown ring by ring from the first room.
const host::Vector2 kPlaces[kRooms] = {{-30, -30}, {19, -11}, {-11, 19}, {-79, -49}, {-49, -79},
                                       {0, -60},   {-60, 0},  {68, 8},   {38, 38},   {8, 68}};

// One saved decoration. Info is itself JSON text held in a string, not a nested object, so its
// quotes are escaped here and it is parsed separately from the layout.
nlohmann::json Record(int id, double x, double y, double z, int direct = 0) {
    nlohmann::json record = {{"Info", "{\"Id\":" + std::to_string(id) + "}"},
                             {"Position", {{"X", x}, {"Y", y}, {"Z", z}}}};
    // A direction of 0 is left out of the record altogether; only the pieces given a direction
    // carry the key.
    if (direct) record["WorldDirect"] = direct;
    return record;
}

// Builds the layout text that every room shares. Records under "1" are the 16 tables; those under
// "2" are the 64 vases and 20 wall pieces, which makes 100. Pushing to a key that does not exist
// yet turns it into an array.
std::string Layout() {
    nlohmann::json layout;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Tables stand on a grid of step 6 that starts at 1, and each has four vases two cells
            // apart at height 6. For i = 1 and j = 2 the table is at (7, 13, 1) and its last vase,
            // v = 3, at (9, 15, 6).
            const double x = 6 * i + 1, y = 6 * j + 1;
            layout["1"].push_back(Record(1021001, x, y, 1));
            for (int v = 0; v < 4; ++v) layout["2"].push_back(Record(2021001, x + 2 * (v % 2), y + 2 * (v / 2), 6));
        }
    // Wall pieces come in two staggered rows per wall, so that they do not share a cell. With k =
    // 4 the first wall gets y = 25 at height 8 and y = 27 at height 14. The second wall swaps the
    // roles of x and y and sets direction 1.
    for (int k = 0; k < 5; ++k) {
        layout["2"].push_back(Record(1181001, 29, 6 * k + 1, 8));
        layout["2"].push_back(Record(1181001, 29, 6 * k + 3, 14));
        layout["2"].push_back(Record(1191001, 6 * k + 1, 29, 6, 1));
        layout["2"].push_back(Record(1191001, 6 * k + 3, 29, 12, 1));
    }
    return layout.dump();
}

struct WorldBench {
    // Declared before the engine, so it is destroyed after it: the storage service is pointed at
    // this folder and must not lose it while the engine still lives.
    host::testing::TempFolder folder;
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    PlayerDatabase* hub = nullptr;
    AreaManager* area = nullptr;
    HiveManager* world = nullptr;
    bool ready = false;

    // The order matters. Storage and asset paths are set before anything loads, the configs are
    // finished before the game objects are made, and the home is written before the player parts
    // read it back.
    WorldBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::Screen::SetResolution(540, 960);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
        host::AssetBundles::Current().SetStreamingAssetsPath(VELMO_STREAMING_ASSETS_DIR);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        bench::StepUntilDone(engine, ConfigManager::Init());
        HiveObjectTemplates::Register(engine.templates());
        host::GameObject::Create("Resources")->AddComponent<VelmoResourceManager>();
        auto* data = host::GameObject::Create("PlayerDatabase");
        data->AddComponent<CofferSetting>();
        hub = data->AddComponent<PlayerDatabase>();
        SaveHome();
        Load(hub->Properties().Init());
        Load(hub->Inventory().Init());
        Load(hub->Hive().Init());
        auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        camera->SetMain(true);
        camera->SetOrthographicSize(11);
        camera->transform()->SetPosition({0, -2.4f, -10});
        // Asking for the last room's model as well as the count shows that the room saves were
        // loaded, not just the summary.
        ready = hub->Hive().RoomCount() == kRooms && hub->Hive().GetRoomModel(kRooms - 1) != nullptr;
        for (const char* name : {"99001", "99002", "99003"})
            ready = bench::LoadStreamingAtlas(engine, name) != nullptr && ready;
    }

    // Steps until the part has loaded, letting the store's thread answer before each frame.
    void Load(const host::Task<>& task) {
        // Gives up after 600 frames, ten seconds of simulated time, and then returns without
        // reporting it. For the home part the check on ready in the constructor catches an
        // unfinished load.
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
            engine.Step(1.0 / 60);
        }
    }

    // Writes the summary and then one save per room. Each model needs its Identifier before
    // SaveLocal, since that is what tells the saves apart: without a separate one per room they
    // could not be read back as ten rooms.
    void SaveHome() {
        HiveModel summary;
        summary.Identifier = std::string(SaveIdentifier::Hive);
        summary.RoomCount = kRooms;
        summary.HiveVersion = PlayerHive::kCurrentHiveVersion;
        summary.SaveLocal();
        const std::string layout = Layout();
        for (int i = 0; i < kRooms; ++i) {
            HiveRoomModel room(i, static_cast<int>(kPlaces[i].x), static_cast<int>(kPlaces[i].y),
                               std::vector<std::string>{"2201001_0", "2301001_0"}, layout);
            room.Identifier = SaveIdentifier::HiveRoom(i);
            room.SaveLocal();
        }
        // Alternates between waiting for the store's thread and running a frame, so that the saves
        // settle before the constructor starts loading them.
        for (int i = 0; i < 5; ++i) {
            engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
            engine.Step(1.0 / 60);
        }
    }

    // A new world built; the frames it waited, -1 when it did not finish.
    int Build() {
        // Each call overwrites area and world, so a finished world must go through Clear before
        // the next Build, or its objects would stay in the scene with nothing pointing to them.
        area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
        world = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
        // The area manager and the templates are handed over before Init, which builds the rooms
        // with them. An Init that completes within the call itself gives 0 frames.
        world->SetAreaManager(area);
        HiveObjectTemplates::Use(*world);
        const host::Task<> init = world->Init();
        int frames = 0;
        for (; frames < 600 && !init.IsCompleted(); ++frames) engine.Step(1.0 / 60);
        return init.IsCompleted() ? frames : -1;
    }
    int Standing() const {
        int standing = 0;
        for (DecoRoot* room : area->ListRooms()) standing += static_cast<int>(room->GetAllChilds().size());
        return standing;
    }
    // The rooms are emptied while their area manager still exists, and only then are both managers
    // destroyed. The closing frame lets the destruction go through, so the next Build starts from
    // an empty scene.
    void Clear() {
        area->ClearAllRooms();
        host::Object::Destroy(world->gameObject());
        host::Object::Destroy(area->gameObject());
        engine.Step(1.0 / 60);
    }
};

// Both benchmarks share this one instance, built on first use. Saving the home and loading the
// configs and atlases therefore happens once and outside the timed loops.
WorldBench& Bench() {
    static WorldBench bench;
    return bench;
}

void BM_HiveWorldInit10RoomsOf100Decos(benchmark::State& state) {
    WorldBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content or home (build the content targets first)");
        return;
    }
    int frames = 0, standing = 0, shadows = 0;
    for (auto _ : state) {
        frames = bench.Build();
        if (frames < 0) {
            state.SkipWithError("the world did not finish");
            return;
        }
        // Counting and tearing down happen with the clock stopped, so an iteration measures Build
        // alone. Ten layouts of 100 records ask for 1,000 decorations, a figure to hold the
        // standing counter against.
        state.PauseTiming();
        standing = bench.Standing();
        shadows = static_cast<int>(bench.world->Shadows().size());
        bench.Clear();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["standing"] = standing;
    state.counters["shadows"] = shadows;
}
BENCHMARK(BM_HiveWorldInit10RoomsOf100Decos)->Unit(benchmark::kMillisecond);

void BM_HiveWorldFirstFrameAfterInit(benchmark::State& state) {
    WorldBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content or home (build the content targets first)");
        return;
    }
    for (auto _ : state) {
        // A world has only one first frame, so each iteration needs a fresh one. Build and Clear
        // run with the clock stopped, and only the single Step between them is timed.
        state.PauseTiming();
        if (bench.Build() < 0) {
            state.SkipWithError("the world did not finish");
            return;
        }
        state.ResumeTiming();
        bench.engine.Step(1.0 / 60);
        state.PauseTiming();
        bench.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HiveWorldFirstFrameAfterInit)->Unit(benchmark::kMillisecond);

}  // namespace
