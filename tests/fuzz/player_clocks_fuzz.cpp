// A stored energy or properties entry, however damaged its counts and clocks, loaded by the player data
// parts and driven by clock steps read from the rest of the input (a zero byte ends the entry; each later
// byte is a signed step in minutes, then a tick). Nothing may overflow, divide by zero or crash, and
// regeneration never lowers the energy.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"

namespace {

// One World serves every input of the process, so the store folder carries the process id and
// fuzzers running side by side do not touch each other's entries. The clock is declared before the
// engine because the engine's options take it: members are built in the order they are declared.
struct World {
    World()
        : folder(std::filesystem::temp_directory_path() / ("velmo_player_clocks_" + std::to_string(getpid()))),
          clock(std::make_shared<host::ManualClock>()),
          engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock}) {
        // Engine steps in Await leave the time alone; it moves just where the entry function sets
        // it.
        clock->SetAdvanceOnStep(false);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
        velmo::testing::FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<velmo::CofferSetting>();
        hub = go->AddComponent<velmo::PlayerDatabase>();
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    host::SaveStore& store() { return engine.Service<host::StorageService>().saveStore(); }
    template <class T>
    void Await(const host::Task<T>& task) {
        // At most 100 rounds, so a task that never completes lets the run go on instead of hanging
        // it. Each round lets the store finish its work, then steps the engine by no time.
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
            store().WaitUntilIdle();
            engine.Step(0);
        }
    }

    std::filesystem::path folder;
    std::shared_ptr<host::ManualClock> clock;
    host::Engine engine;
    velmo::PlayerDatabase* hub = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    static World world;
    quiet->Clear();
    // The bytes {} 00 05 FF give the entry {} and the steps +5 and -1 minutes. Without a zero byte
    // the whole input is the entry, and the step loop starts past the end and does nothing.
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t entrySize = end ? static_cast<std::size_t>(end - data) : size;
    const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(data, data + entrySize, nullptr, false);
    if (entry.is_discarded() || !entry.is_object()) return 0;

    // The clock outlives an input, so it is put back to one fixed time; otherwise a crash would
    // depend on the inputs run before it.
    world.clock->SetUtcNowMs(1767225600000);
    const host::SaveSettings& preset = world.hub->CofferLocalSaveLoader->saveSettingPreset;
    // The same entry goes under both keys, and both saves are awaited before the parts load them.
    world.Await(world.store().Save("EnergyModel", entry, preset));
    world.Await(world.store().Save("PropertiesModel", entry, preset));
    velmo::PlayerEnergy& energy = world.hub->Energy();
    velmo::PlayerProperty& properties = world.hub->Properties();
    world.Await(energy.Init());
    world.Await(properties.Init());

    for (std::size_t i = entrySize + 1; i < size; ++i) {
        // The signed cast lets time run backwards too: 0x80 is -128 minutes, or -7,680,000 ms.
        const std::int64_t minutes = static_cast<std::int8_t>(data[i]);
        world.clock->SetUtcNowMs(world.clock->UtcNowMs() + minutes * 60'000);
        const int before = energy.Energy();
        world.hub->UpdateSecondTimer();
        if (energy.Energy() < before) __builtin_trap();
        // The results are dropped; the calls are here to run their arithmetic on the loaded
        // values.
        energy.GetHowMuchTimeToFullEnergy();
        energy.GetFullRemainEnergy();
    }
    world.Await(energy.Reload(true));
    world.Await(properties.Reload(true));
    return 0;
}
