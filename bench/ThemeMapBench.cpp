// The theme scene's loads: MapManager::Init of a theme map of 1,000 decorations (four 30 x 30 rooms of 250
// small floor decorations each) and of each shipped theme map, every atlas loaded already, on the packed
// game content; and the menu card's theme picture composed of ten rooms.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/ThemeSceneBuilder.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"

namespace {

using velmo::MapManager;

// Times theme map loads and theme pictures on one engine that runs on a null backend and a manual
// clock. The engine, its config tables and the map manager live in a single bench object built on
// first use, so their setup stays out of the timed loops. Run loads the atlases a map needs, then
// times MapManager::Init stepped to its end, and clears the rooms untimed so the next pass starts
// from an empty map. The picture benchmark borrows the same engine but builds its own sprites,
// atlas and room data.
struct ThemeBench {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    MapManager* map = nullptr;
    bool ready = false;

    ThemeBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::AssetBundles::Current().SetStreamingAssetsPath(VELMO_STREAMING_ASSETS_DIR);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        // Both content roots are set before the config load starts, and the load is stepped to its
        // end here because ready is read from its tables below.
        velmo::bench::StepUntilDone(engine, velmo::ConfigManager::Init());
        velmo::ThemeSceneBuilder::RegisterTemplates(engine.templates());
        host::GameObject* loader = host::GameObject::Create("Map Manager");
        auto* builder = loader->AddComponent<velmo::RoomManager>();
        builder->SetAreaManager(host::GameObject::Create("Area Manager")->AddComponent<velmo::AreaManager>());
        builder->SetRoomTemplate(velmo::RoomSceneBuilder::kRoomTemplate);
        builder->SetDecoTemplate(velmo::ThemeSceneBuilder::kDecoTemplate);
        map = loader->AddComponent<MapManager>();
        map->SetRoomBuilder(builder);
        ready = velmo::ConfigManager::ConfigDeco().HasData();
    }
    const velmo::VelmoAtlas* Atlas(const std::string& name) {
        return velmo::bench::LoadStreamingAtlas(engine, name);
    }
    // Loads atlases from two sources ahead of the timing: those the map's JSON calls for and those
    // the theme record of mapId lists. An id with no record adds none of the second kind.
    void Preload(const std::string& json, int mapId) {
        velmo::bench::PreloadMapThemes(json, [this](const std::string& name) { return Atlas(name); });
        if (const auto* theme = velmo::ConfigManager::ConfigRoomTheme().GetById(mapId))
            for (int id : theme->GetAllDecoThemeUsed()) Atlas(std::to_string(id));
    }

    // Four rooms of 250 copies each of the first small floor decoration whose theme atlas exists.
    std::string Synthetic1000() {
        // Stays 0 when no row passes the tests. The atlas test comes last in the condition, so
        // atlases are loaded only for rows that already fit.
        int id = 0;
        for (const auto& row : velmo::ConfigManager::ConfigDeco().Records())
            if (!row.IsWallHang && row.SizeX == 1 && row.SizeY == 1 && (row.CanInAreaFaces & (1 << 3)) &&
                Atlas(std::to_string(row.ThemeId))) {
                id = row.Id;
                break;
            }
        nlohmann::json json;
        for (int room = 0; room < 4; ++room) {
            // A 2 x 2 grid with corners at (0,0), (40,0), (0,40) and (40,40): rooms 30 wide at a
            // pitch of 40 leave gaps of 10, so they don't overlap.
            const int x = 40 * (room % 2), y = 40 * (room / 2);
            // Info is a string that itself holds JSON, hence the escaped quotes.
            json["0"].push_back({{"Info", "{\"Id\":" + std::to_string(100000 + room) + "}"},
                                 {"Size", {{"X", 30}, {"Y", 30}, {"Z", 1}}},
                                 {"Position", {{"X", x}, {"Y", y}}}});
            // Sixteen to a row at steps of 1.8: the last column and the last row both sit at 1 +
            // 1.8 * 15 = 28, inside the room's 30. Entry 249 lands in column 9 of row 15, at
            // (17.2, 28) from the room's corner.
            for (int i = 0; i < 250; ++i)
                json["1"].push_back({{"Info", "{\"Id\":" + std::to_string(id) + "}"},
                                     {"Position", {{"X", x + 1 + 1.8 * (i % 16)}, {"Y", y + 1 + 1.8 * (i / 16)}}}});
        }
        return json.dump();
    }
};

ThemeBench& Bench() {
    static ThemeBench bench;
    return bench;
}

void Run(benchmark::State& state, const std::string& json, int mapId) {
    ThemeBench& bench = Bench();
    // Empty JSON is how a caller reports a map whose atlas could not be had, so it skips the run
    // just as absent config does.
    if (!bench.ready || json.empty()) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    bench.Preload(json, mapId);
    std::size_t decos = 0;
    for (auto _ : state) {
        auto task = bench.map->Init(mapId, json);
        // Init hands back a task that finishes over engine steps, so the time measured includes
        // the frames stepped until it is done.
        velmo::bench::StepUntilDone(bench.engine, task);
        if (!task.Result()) {
            // After SkipWithError the loop has to be left by hand, hence the return.
            state.SkipWithError("the map did not load");
            return;
        }
        decos = task.Result()->size();
        // The clean-up is untimed but has to happen on each pass, or the next Init would run with
        // the previous pass's decorations still in the world.
        state.PauseTiming();
        bench.map->RemoveAllRooms();
        bench.engine.Step(1.0 / 60);  // the removed decorations go
        state.ResumeTiming();
    }
    state.counters["decorations"] = static_cast<double>(decos);
}

// The map is composed while Run's arguments are evaluated, before the timed loop, so making the
// JSON costs the result nothing.
void BM_MapManagerInit1000Decos(benchmark::State& state) { Run(state, Bench().Synthetic1000(), 1); }
BENCHMARK(BM_MapManagerInit1000Decos)->Unit(benchmark::kMillisecond);

void BM_MapManagerInitSampleTheme(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const velmo::VelmoAtlas* atlas = Bench().Atlas(std::to_string(id));
    state.SetLabel(std::to_string(id));
    // One number serves as atlas name, text name and map id. Without the atlas the JSON is empty
    // and Run skips.
    Run(state, atlas ? atlas->GetText(std::to_string(id)) : "", id);
}
// DenseRange includes both ends, so this gives four runs, 520010 to 520013.
BENCHMARK(BM_MapManagerInitSampleTheme)->DenseRange(520010, 520013)->Unit(benchmark::kMillisecond);

// The theme card's picture of ten rooms side by side, every sprite in the atlas.
void BM_UIThemePreviewImageSetup10Rooms(benchmark::State& state) {
    ThemeBench& bench = Bench();
    velmo::UIThemePreviewImage::RegisterTemplate(bench.engine.templates());
    std::vector<std::unique_ptr<host::Sprite>> owned;
    std::vector<host::Ref<host::Sprite>> sprites;
    velmo::UIRoomTab::RoomTypeData data;
    velmo::ConfigRoomThemeRecord theme;
    theme.Id = 520010;
    data.RoomThemeRecord = &theme;
    // Eleven sprites for ten rooms: 0 to 9 are named 100000 to 100009 after the room ids, and the
    // last takes the theme's own id and adds no room.
    for (int i = 0; i <= 10; ++i) {
        host::Sprite::Settings settings;
        settings.rect = {0, 0, 512, 328};
        settings.normalizedPivot = {0.5f, 0.01f};
        const std::string name = i == 10 ? "520010" : std::to_string(100000 + i);
        // The sprites are owned here, while the atlas is given references to them, so this vector
        // has to outlive the atlas's use.
        owned.push_back(std::make_unique<host::Sprite>(name, nullptr, settings));
        sprites.emplace_back(owned.back().get());
        if (i == 10) continue;
        velmo::MapManagerRoomInside room;
        room.Info = "{\"Id\":" + name + "}";
        // Five rooms to a row: room 7 goes to (80, 40).
        room.Position = {40 * (i % 5), 40 * (i / 5)};
        room.Size = {30, 30};
        data.jsonData["0"].push_back(room);
    }
    velmo::VelmoAtlas atlas("520010", sprites, {}, {});
    atlas.Setup();
    data.atlas = &atlas;
    velmo::UIThemePreviewImage* preview = nullptr;
    {
        host::BuildScope build(bench.engine.world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        host::Image* picture = host::DefaultControls::CreateImage("Theme Picture", canvas->transform());
        host::GameObject* anchor = host::DefaultControls::CreateUIObject("Rooms", picture->transform());
        preview = picture->gameObject()->AddComponent<velmo::UIThemePreviewImage>();
        preview->SetWidgets({nullptr, nullptr, anchor->transform(), picture->rectTransform()});
    }
    // One untimed frame lets the new canvas settle, so the loop measures Setup alone, repeated on
    // the same component.
    bench.engine.Step(1.0 / 60);
    for (auto _ : state) preview->Setup(data);
    state.counters["rooms"] = static_cast<double>(preview->RoomImages().size());
    // The engine outlives this function but the sprites, atlas and record are locals, so the
    // preview that was set up from them is destroyed first.
    host::Object::DestroyImmediate(preview->gameObject());
}
BENCHMARK(BM_UIThemePreviewImageSetup10Rooms)->Unit(benchmark::kMicrosecond);

}  // namespace
