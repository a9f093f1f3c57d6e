#pragma once
// The room maps the room benchmarks load, on the packed game content: a map of 200 decorations (two
// 30 x 30 rooms, 100 small floor decorations each), the theme preloading of any map, and the engine steps
// that load an atlas. `atlas` loads an atlas by name and answers it (none when it has no bundle).

#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "host/core/Engine.h"
#include "host/core/Task.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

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

}  // namespace velmo::bench
