// The shipped maps read and placed on the area system as the room loader places them: every map once
// (rooms, challenges, find-out rooms, wonders, home layouts and theme maps), and the largest, a theme map of
// about 200 decorations (target under 100 ms). The maps come from the generator's output of this build;
// run with VELMO_SOURCE_DIR set to the source tree for the tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "tests/game/Content/RoomMapPlacer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct MapWorld {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    std::map<std::string, std::string> maps;  // bundle name -> map text

    bool Load() {
        const char* root = std::getenv("VELMO_SOURCE_DIR");
        const fs::path configs = fs::path(root ? root : ".") / "content" / "bundles" / "configs";
        std::map<std::string, std::string> tables;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(configs, error))
            if (entry.path().extension() == ".tsv") tables[entry.path().stem().string()] = ReadText(entry.path());
        if (tables.size() != 21) return false;
        velmo::ConfigManager::Current().LoadTables([&tables](std::string_view name) {
            const auto it = tables.find(std::string(name));
            return it == tables.end() ? std::string() : it->second;
        });
        for (const auto& entry : fs::directory_iterator(fs::path(VELMO_GENERATED_CONTENT_DIR) / "bundles", error)) {
            const std::string name = entry.path().filename().string();
            const fs::path map = entry.path() / (name + ".json");
            if (fs::exists(map)) maps[name] = ReadText(map);
        }
        return !maps.empty();
    }

    // Reads and places one map on a fresh area manager; the number of decorations that stand.
    int Place(const std::string& name, const std::string& text) {
        auto* manager = host::GameObject::Create("Areas")->AddComponent<velmo::AreaManager>();
        velmo::testing::RoomMapPlacer placer(manager, nullptr);
        // The home editor lays a default layout into a room of its own.
        if (name.rfind("2000", 0) == 0) placer.CreateARoom({0, 0, 0}, {30, 30, 1});
        std::vector<std::string> faults;
        return static_cast<int>(placer.Load(nlohmann::json::parse(text), name, faults).size());
    }
    void Clear() { engine.world().DestroyAll(false); }
};

void BM_LoadAndPlaceEveryMap(benchmark::State& state) {
    MapWorld world;
    if (!world.Load()) return state.SkipWithError("no tables or maps; set VELMO_SOURCE_DIR and build the content");
    int placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (const auto& [name, text] : world.maps) placed += world.Place(name, text);
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["maps"] = static_cast<double>(world.maps.size());
    state.counters["placed"] = placed;
}
BENCHMARK(BM_LoadAndPlaceEveryMap)->Unit(benchmark::kMillisecond);

void BM_LoadAndPlaceThemeMap(benchmark::State& state) {
    MapWorld world;
    if (!world.Load() || !world.maps.count("520010"))
        return state.SkipWithError("no tables or maps; set VELMO_SOURCE_DIR and build the content");
    int placed = 0;
    for (auto _ : state) {
        placed = world.Place("520010", world.maps["520010"]);
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["placed"] = placed;
}
BENCHMARK(BM_LoadAndPlaceThemeMap)->Unit(benchmark::kMillisecond);

}  // namespace
