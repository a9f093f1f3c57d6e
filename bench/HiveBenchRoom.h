#pragma once
// The home room of the hive benchmarks: a HiveManager over the packed game content and the null backend,
// with a saved layout of 200 decorations over three levels (16 tables, 64 trays on them and 10 pictures
// on the wallpaper, 110 vases on the trays) and the tile and wallpaper groups.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo::bench {

// A tray of the benchmark's own: it stands on a table top and offers a top of its own.
constexpr int kTray = 1029990;

struct HiveBench {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::AreaManager* area = nullptr;
    HiveManager* hive = nullptr;
    velmo::VelmoResourceManager* atlases = nullptr;
    velmo::HiveRoomCloneModel record{0, 0, 0, {"2201001_0", "2301003_1"}, ""};
    bool ready = false;

    HiveBench() {
        host::Debug::SetFilter(host::LogType::Error);
        host::AssetBundles::Current().SetStreamingAssetsPath(VELMO_STREAMING_ASSETS_DIR);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        StepUntilDone(engine, velmo::ConfigManager::Init());
        velmo::ConfigManager::ConfigDeco().LoadFromString(
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects\n" +
            std::to_string(kTray) + "\tTray\t99001\tfalse\tIndoor\t3\t3\t1\ttrue\ttrue\t16\tIndoor\t0_0_3_3\n");
        velmo::ConfigManager::ConfigDecoArea().LoadFromString(
            "DecoId\tIsWall\tFace\tSortingLayerName\tFLLocalPosX\tFLLocalPosY\tFLLocalPosZ\tPieceSizeX\tPieceSizeY\t"
            "UseRootSorting\tAlone\n" +
            std::to_string(kTray) + "\tfalse\tAboveIndoor\tIndoor\t0\t0\t1\t3\t3\tfalse\ttrue\n");
        velmo::HiveObjectTemplates::Register(engine.templates());
        atlases = host::GameObject::Create("Resources")->AddComponent<velmo::VelmoResourceManager>();
        area = host::GameObject::Create("Area Manager")->AddComponent<velmo::AreaManager>();
        hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
        hive->SetAreaManager(area);
        velmo::HiveObjectTemplates::Use(*hive);
        record.DecoJson = Layout();
        ready = LoadAtlases();
    }

    bool LoadAtlases() {
        bool all = true;
        for (const char* name : {"99001", "99003"})
            all = LoadStreamingAtlas(engine, name) != nullptr && all;
        return all;
    }

    static nlohmann::json Record(int id, double x, double y, double z, int direct = 0) {
        nlohmann::json record = {{"Info", "{\"Id\":" + std::to_string(id) + "}"},
                                 {"Position", {{"X", x}, {"Y", y}, {"Z", z}}}};
        if (direct) record["WorldDirect"] = direct;
        return record;
    }
    static std::string Layout() {
        nlohmann::json layout;
        int vases = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const double x = 6 * i, y = 6 * j;
                layout["1"].push_back(Record(1021001, x, y, 1));
                for (int t = 0; t < 4; ++t) {
                    const double tx = x + 3 * (t % 2), ty = y + 3 * (t / 2);
                    layout["2"].push_back(Record(kTray, tx, ty, 6));
                    for (int v = 0; v < (vases < 92 ? 2 : 1); ++v, ++vases)
                        layout["3"].push_back(Record(2021001, tx + 2 * v, ty + 1, 7));
                }
            }
        for (int k = 0; k < 5; ++k) layout["2"].push_back(Record(1181001, 6 * k + 1, 29, 8, 1));
        for (int k = 0; k < 5; ++k) layout["2"].push_back(Record(1181001, 29, 6 * k + 1, 8));
        return layout.dump();
    }

    // The room built, stepping frames while it waits; the number of decorations standing in it, -1 when
    // the build did not finish.
    int Build(int& frames) {
        velmo::DecoRoot* room = hive->CreateARoom(0, {0, 0, 0}, {30, 30, 0});
        auto task = hive->CreateAndApplyARoom(room, record);
        for (frames = 0; frames < 600 && !task.IsCompleted(); ++frames) engine.Step(1.0 / 60);
        if (!task.IsCompleted()) return -1;
        return static_cast<int>(room->GetAllChilds().size());
    }
    void Clear() {
        area->ClearAllRooms();
        engine.Step(1.0 / 60);  // the removed decorations go
    }
};

}  // namespace velmo::bench
