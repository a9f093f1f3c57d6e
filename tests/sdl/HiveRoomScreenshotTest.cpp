// A home room on the real renderer (SDL dummy driver, 540 x 960): the default layout's decorations over
// the Cosy tiles and the configured Garden wallpaper, built by the home from the packed bundles. The shot
// is written to $VELMO_SHOT_DIR/hive_room.png when that is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/Hive/HomeSampleRoom.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

constexpr host::Color kBackdrop{0.93f, 0.90f, 0.85f, 1};

class HiveRoomScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path streaming = host::testing::StreamingAssetsDir();
        if (!fs::exists(streaming / "Android" / "200000.bundle")) GTEST_SKIP() << "no packed bundles at " << streaming;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend =
            std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false, true});
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        ASSERT_TRUE(sdl->started());
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
        host::Resources::Current().SetRoot(streaming);
    }
    template <class T>
    T Await(const host::Task<T>& task) {
        for (int i = 0; i < 300 && !task.IsCompleted(); ++i) engine->Step(1.0 / 60);
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.Result();
    }
    host::Vector2 ScreenOf(host::Vector3 iso) const {
        const host::Vector2 w = IsoWorld::IsoToWorld(iso);
        const host::Vector3 s = camera->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    std::uint32_t PixelAt(const host::PixelImage& shot, host::Vector3 iso) const {
        const host::Vector2 p = ScreenOf(iso);
        return shot.PixelRGBA(static_cast<int>(p.x), 960 - 1 - static_cast<int>(p.y));
    }
    static bool IsBackdrop(std::uint32_t rgba) {
        const auto channel = [&](int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
        return std::abs(channel(24) - 237) < 4 && std::abs(channel(16) - 230) < 4 && std::abs(channel(8) - 217) < 4;
    }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;
    host::Camera* camera = nullptr;
};

TEST_F(HiveRoomScreenshotTest, AHomeRoomStandsOnItsTilesBetweenItsWalls) {
    Await(ConfigManager::Init());
    ASSERT_TRUE(ConfigManager::IsLoaded());
    const host::Ref<VelmoAtlas> defaults = Await(VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("200000"));
    ASSERT_TRUE(defaults);
    const std::string layout = testing::SampleLayout(defaults->GetText("200000"));
    ASSERT_FALSE(layout.empty());

    HiveObjectTemplates::Register(engine->templates());
    camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->transform()->SetPosition({0, 3.9f, -10});
    camera->SetOrthographicSize(9.2f);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetMain(true);
    auto* area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    auto* hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
    hive->SetAreaManager(area);
    HiveObjectTemplates::Use(*hive);
    DecoRoot* room = hive->CreateARoom(0, {0, 0, 0}, {30, 30, 0});
    ASSERT_TRUE(room);
    Await(hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, 0, 0, testing::kSampleGroups, layout}));
    area->SortRoom();
    EXPECT_EQ(room->GetAllChilds().size(), 35u + 7u);

    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    engine->Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR")) host::PngCodec::EncodeToFile(shot, fs::path(dir) / "hive_room.png");

    struct Spot {
        const char* what;
        host::Vector3 iso;
        bool backdrop;
    };
    const Spot spots[] = {
        {"a bare tile near the front corner", {2, 2, 0}, false},
        {"the wall along x, above the floor", {20, 29.5f, 10}, false},
        {"the wall along y, above the floor", {29.5f, 20, 10}, false},
        {"the corner piece", {29.5f, 27, 10}, false},
        {"outside the room, in front", {-3, -3, 0}, true},
        {"above the walls", {30, 30, 24}, true},
    };
    for (const Spot& s : spots) EXPECT_EQ(IsBackdrop(PixelAt(shot, s.iso)), s.backdrop) << s.what;
}

}  // namespace
}  // namespace velmo
