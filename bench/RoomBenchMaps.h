#pragma once
// The room maps the room benchmarks load, on the packed game content: a map of 200 decorations (two
// 30 x 30 rooms, 100 small floor decorations each), the theme preloading of any map, the engine steps
// that load an atlas, and a built room scene whose set-up the benchmark starts itself. `atlas` loads an
// atlas by name and answers it (none when it has no bundle).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Task.h"
#include "host/core/World.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo::bench {

// Steps the engine until the task has finished (ten seconds of frames at the most).
template <class T>
void StepUntilDone(host::Engine& engine, const host::Task<T>& task) {
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) engine.Step(1.0 / 60);
}

// The streaming atlas of that name, loaded by stepping the engine; none when it has no bundle.
inline const VelmoAtlas* LoadStreamingAtlas(host::Engine& engine, const std::string& name) {
    auto load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    StepUntilDone(engine, load);
    return load.Result().Get();
}

// Loads every theme atlas the map's decorations use, as the set-ups do before the map.
template <class LoadAtlas>
void PreloadMapThemes(const std::string& map, LoadAtlas&& atlas) {
    if (const auto records = RoomManager::ReadMap(map))
        for (const RoomManager::MapRecord& r : *records)
            if (r.Info)
                if (const auto* row = ConfigManager::ConfigDeco().GetDecoById(r.Info->Id))
                    atlas(std::to_string(row->ThemeId));
}

// 200 copies of the first small floor decoration whose theme atlas exists.
template <class LoadAtlas>
std::string SyntheticRoomMap200(LoadAtlas&& atlas) {
    int id = 0;
    for (const auto& row : ConfigManager::ConfigDeco().Records())
        if (!row.IsWallHang && row.SizeX == 1 && row.SizeY == 1 && (row.CanInAreaFaces & (1 << 3)) &&
            atlas(std::to_string(row.ThemeId))) {
            id = row.Id;
            break;
        }
    nlohmann::json map;
    for (int room = 0; room < 2; ++room) {
        map["0"].push_back({{"Size", {{"X", 30}, {"Y", 30}, {"Z", 1}}}, {"Position", {{"X", 30 * room}}}});
        for (int i = 0; i < 100; ++i)
            map["1"].push_back({{"Info", "{\"Id\":" + std::to_string(id) + "}"},
                                {"Position", {{"X", 30 * room + 2 + 2.5 * (i % 10)}, {"Y", 2 + 2.5 * (i / 10)}}}});
    }
    return map.dump();
}

// 200 floor decorations of one tile, cycling through every such kind whose theme atlas exists; empty
// when none has.
template <class LoadAtlas>
std::string MixedRoomMap200(LoadAtlas&& atlas) {
    std::vector<int> ids;
    for (const auto& row : ConfigManager::ConfigDeco().Records())
        if (!row.IsWallHang && row.SizeX == 1 && row.SizeY == 1 && (row.CanInAreaFaces & (1 << 3)) &&
            atlas(std::to_string(row.ThemeId)))
            ids.push_back(row.Id);
    if (ids.empty()) return "";
    nlohmann::json map;
    for (int room = 0; room < 2; ++room) {
        map["0"].push_back({{"Size", {{"X", 30}, {"Y", 30}, {"Z", 1}}}, {"Position", {{"X", 30 * room}}}});
        for (int i = 0; i < 100; ++i)
            map["1"].push_back(
                {{"Info", "{\"Id\":" + std::to_string(ids[static_cast<std::size_t>(room * 100 + i) % ids.size()]) + "}"},
                 {"Position", {{"X", 30 * room + 2 + 2.5 * (i % 10)}, {"Y", 2 + 2.5 * (i / 10)}}}});
    }
    return map.dump();
}

// The room scene built on the null backend with the tables read, without a set-up of its own; ready once
// the silhouette atlas has loaded.
struct RoomSceneBench {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    RoomSceneBuilder::Objects scene;
    bool ready = false;

    RoomSceneBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::AssetBundles::Current().SetStreamingAssetsPath(VELMO_STREAMING_ASSETS_DIR);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        StepUntilDone(engine, ConfigManager::Init());
        RoomSceneBuilder::Register(engine);
        {
            host::BuildScope build(engine.world());
            host::GameObject* process = host::GameObject::Create("Process");
            host::Object::DontDestroyOnLoad(process);
            process->AddComponent<VelmoSceneManager>();
            scene = RoomSceneBuilder::Build();
            scene.scene->SetRoomController(nullptr);  // the benchmark starts the set-up itself
        }
        engine.Step(1.0 / 60);
        ready = Atlas(RoomManager::kShadowAtlas) != nullptr;
    }
    const VelmoAtlas* Atlas(const std::string& name) { return LoadStreamingAtlas(engine, name); }
};

}  // namespace velmo::bench
