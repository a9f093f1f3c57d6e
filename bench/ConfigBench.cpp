// The configuration tables: every table filled from texts of sample size (about 50 rows each) and from a
// large decoration table, and the deco rules over a room of 200 decorations (the silhouette order and decoys
// of a turn, the whole-tree walk of the room builder).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"

namespace {

using namespace velmo;

// A fixture table grown to `rows` rows: its rows repeated with the first cell made unique.
std::string Grown(const std::string& fixture, int rows) {
    // Splits the fixture into lines, the header first. The text must end with a newline: then end
    // + 1 reaches its size after the last line and the loop stops.
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < fixture.size()) {
        const std::size_t end = fixture.find('\n', from);
        lines.push_back(fixture.substr(from, end - from));
        from = end + 1;
    }
    std::string text = lines[0] + "\n";
    for (int i = 0; i < rows; ++i) {
        // Skips the header and goes round the data rows, of which there must be at least one. With
        // 3 data rows, i = 4 gives 4 % 3 = 1 and so lines[2].
        const std::string& row = lines[1 + static_cast<std::size_t>(i) % (lines.size() - 1)];
        // Replaces everything before the first tab with a new id, 5000004 for i = 4, and keeps the
        // other cells as they are. Without this the repeated rows would share their ids.
        text += std::to_string(5000000 + i) + row.substr(row.find('\t')) + "\n";
    }
    return text;
}

void BM_ConfigManagerLoadSampleTables(benchmark::State& state) {
    host::ScopedLogCapture quiet;
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [name, text] : testing::FixtureTables()) texts[name] = Grown(text, 50);
    for (auto _ : state) {
        auto manager = std::make_unique<ConfigManager>();
        // The lookup is dereferenced unchecked, so the fixtures must hold every table that
        // LoadTables asks for. The map's std::less<> lets it search by string_view without
        // building a string.
        manager->LoadTables([&texts](std::string_view name) { return texts.find(name)->second; });
        benchmark::DoNotOptimize(manager.get());
    }
    // Counts the errors logged over all rounds together, so a table that fails to load shows up in
    // the results rather than passing as a fast run.
    state.counters["errors"] = static_cast<double>(quiet->Texts(host::LogType::Error).size());
}
BENCHMARK(BM_ConfigManagerLoadSampleTables)->Unit(benchmark::kMillisecond);

void BM_ConfigManagerLoadDeco5000(benchmark::State& state) {
    host::ScopedLogCapture quiet;
    std::string deco = testing::FixtureTables().at("ConfigDeco");
    // Keeps the fixture's header line with its newline and drops its rows, so the columns stay
    // those of the fixture while the rows are made below.
    deco = deco.substr(0, deco.find('\n') + 1);
    std::string area = testing::FixtureTables().at("ConfigDecoArea");
    area = area.substr(0, area.find('\n') + 1);
    std::string color = "Id\tDecoId\tColorId\n";
    for (int i = 0; i < 5000; ++i) {
        const std::string id = std::to_string(1000000 + i);
        deco += id + "\tItem\t200010\tfalse\tIndoor\t2\t1\t1\tfalse\ttrue\t10\tIndoor\t0_0_1_1;1_0_1_1\n";
        // Each decoration gets two area rows under the same id, which differ in their true and
        // false cells, so this table has 10,000 rows against 5,000 in each of the other two.
        area += id + "\tfalse\tAboveIndoor\tIndoor\t0\t0\t1\t2\t1\tfalse\tfalse\n";
        area += id + "\ttrue\tWallHang\tIndoor\t0\t0\t1\t2\t1\ttrue\ttrue\n";
        color += id + "_1\t" + id + "\t1\n";
    }
    const std::map<std::string, std::string, std::less<>> texts = {
        {"ConfigDeco", deco}, {"ConfigDecoArea", area}, {"ConfigDecoColor", color}};
    for (auto _ : state) {
        auto manager = std::make_unique<ConfigManager>();
        manager->LoadTables([&texts](std::string_view name) {
            auto it = texts.find(name);
            // Tables other than the three large ones are answered with an empty text, so the time
            // is nearly all theirs.
            return it == texts.end() ? std::string() : it->second;
        });
        benchmark::DoNotOptimize(manager.get());
    }
    state.counters["errors"] = static_cast<double>(quiet->Texts(host::LogType::Error).size());
}
BENCHMARK(BM_ConfigManagerLoadDeco5000)->Unit(benchmark::kMillisecond);

// A silhouette made of plain values, so the sorting and size rules can run without an engine or
// real decorations.
struct Shadow : IDecoShadow {
    int id = 0;
    host::Vector3 position, size;
    bool wall = false;
    int DecoInfoId() const override { return id; }
    host::Vector3 DecoIsoPosition() const override { return position; }
    host::Vector3 DecoFLIsoSize() const override { return size; }
    bool DecoIsWallHang() const override { return wall; }
};

// 200 silhouettes of 40 decorations in a 20 x 20 room, one in five on a wall.
std::vector<Shadow> RoomShadows() {
    // Every value follows from i, so each run sees the same room. For i = 23 the id is 1000023,
    // the position (1, 19, 2) and the size (3, 2, 4), not on a wall. Each id occurs five times,
    // and since 40 is a multiple of 5, all five agree on being on a wall or not.
    std::vector<Shadow> shadows(200);
    for (int i = 0; i < 200; ++i) {
        Shadow& s = shadows[static_cast<std::size_t>(i)];
        s.id = 1000000 + i % 40;
        s.wall = i % 5 == 0;
        s.position = {static_cast<float>((i * 7) % 20), static_cast<float>((i * 13) % 20),
                      static_cast<float>(i % 3)};
        s.size = {static_cast<float>(1 + i % 3), static_cast<float>(1 + i % 2),
                  static_cast<float>(1 + i % 4)};
    }
    return shadows;
}

void BM_QLXDecoSortFarToNear200(benchmark::State& state) {
    std::vector<Shadow> shadows = RoomShadows();
    std::vector<Shadow*> list;
    // The list points into shadows, which must not grow or move while the list is in use.
    for (Shadow& s : shadows) list.push_back(&s);
    for (auto _ : state) benchmark::DoNotOptimize(QLXDecoUtil::SortFarToNear(list));
}
BENCHMARK(BM_QLXDecoSortFarToNear200)->Unit(benchmark::kMicrosecond);

void BM_QLXDecoGetSizeNearly200(benchmark::State& state) {
    std::vector<Shadow> shadows = RoomShadows();
    std::vector<Shadow*> list;
    for (Shadow& s : shadows) list.push_back(&s);
    // The first ten silhouettes count as already dealt; the one searched around, number 17, is not
    // among them.
    const std::vector<Shadow*> dealt(list.begin(), list.begin() + 10);
    for (auto _ : state) benchmark::DoNotOptimize(QLXDecoUtil::GetSizeNearly(list, list[17], 3, &dealt));
}
BENCHMARK(BM_QLXDecoGetSizeNearly200)->Unit(benchmark::kMicrosecond);

void BM_QLXDecoGetAllDecos200(benchmark::State& state) {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    // Held in an optional so that it can be destroyed by hand at the end, ahead of the engine's
    // objects.
    std::optional<testing::DecoWorld> world(std::in_place);
    // One 20 x 20 room with 100 tables, each carrying a vase.
    world->AddRoom({}, 0, {20, 20, 1});
    int placed = 0;
    for (int i = 0; i < 100; ++i) {
        // Tables stand in 6 columns 3 apart, x from 0 to 15, and 17 rows, y from 0 to 16. Number
        // 99 stands at x 9, y 16, and its vase at the same spot one higher.
        const float x = 3.0f * static_cast<float>(i % 6), y = static_cast<float>(i / 6);
        // Each table is placed before its vase, which needs it to stand on. A refused placement is
        // not counted, so the placed counter reads 200 only if everything fitted.
        placed += world->Place(world->Create("table", {x, y, 0})) ? 1 : 0;
        placed += world->Place(world->Create("vase", {x, y, 1})) ? 1 : 0;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<Deco*> all = QLXDecoUtil::GetAllDecos(world->manager);
        found = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["placed"] = placed;
    state.counters["found"] = static_cast<double>(found);
    // The world goes first, while the objects it refers to still exist; then the engine's
    // remaining objects are destroyed.
    world.reset();
    engine.world().DestroyAll(false);
}
BENCHMARK(BM_QLXDecoGetAllDecos200)->Unit(benchmark::kMicrosecond);

}  // namespace
