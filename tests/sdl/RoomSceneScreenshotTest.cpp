#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// Builds the map and fits the camera, as the room's own set-up does, then finishes the load.
class MapSetup : public IRoomModeSetup {
public:
    host::Ref<RoomManager> rooms;
    host::Ref<FillShadowGameScreenBound> bound;
    std::optional<std::size_t> silhouettes;

    host::Task<bool> Init(int, std::string json) override { return Load(host::Ref<MapSetup>(this), std::move(json)); }

private:
    static host::Task<bool> Load(host::Ref<MapSetup> self, std::string json) {
        auto shadows = co_await self->rooms->Setup(json, host::Color(0.420f, 0.357f, 0.451f, 0.7f));
        if (!self || !shadows) co_return false;
        self->silhouettes = shadows->size();
        self->bound->Init();
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

// A shipped room opened in the room scene on the real renderer (SDL dummy driver): the room with its
// silhouettes, fitted to the window, under the dim pause overlay with its play mark.
TEST(RoomSceneScreenshot, AShippedRoomWaitsUnderThePauseOverlay) {
    const fs::path streaming = VELMO_STREAMING_ASSETS_DIR;
    if (!fs::exists(streaming / "Android" / "100000.bundle")) GTEST_SKIP() << "no packed maps at " << streaming;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    ASSERT_TRUE(sdl->started());
    host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
    host::Resources::Current().SetRoot(streaming);
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    };
    auto configs = ConfigManager::Init();
    for (int i = 0; i < 300 && !configs.IsCompleted(); ++i) step(1);
    auto mapAtlas = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("100000");
    for (int i = 0; i < 60 && !mapAtlas.IsCompleted(); ++i) step(1);
    ASSERT_TRUE(mapAtlas.Result());
    const std::string map = mapAtlas.Result()->GetText("100000");

    RoomSceneBuilder::Register(engine);
    host::Ref<MapSetup> setup;
    {
        host::BuildScope build(engine.world());
        host::GameObject* process = host::GameObject::Create("Process");
        host::Object::DontDestroyOnLoad(process);
        process->AddComponent<VelmoSceneManager>()->SetParam(UISceneRoom::Param(100000, map));
        const RoomSceneBuilder::Objects o = RoomSceneBuilder::Build();
        setup = host::GameObject::Create("Set-up")->AddComponent<MapSetup>();
        setup->rooms = o.roomManager;
        setup->bound = o.screenBound;
        o.scene->SetRoomController(setup.Get());
    }
    for (int i = 0; i < 120 && !setup->silhouettes; ++i) step(1);
    ASSERT_TRUE(setup->silhouettes);
    EXPECT_GT(*setup->silhouettes, 0u);
    step(2);

    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    step(1);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, fs::path(dir) / "room_scene.png");

    // Under the 55 % black overlay the paper background (#F3E3C7) reads dark; the play mark in the middle
    // is the brightest thing on screen.
    const auto red = [&](int x, int y) { return static_cast<int>(shot.PixelRGBA(x, y) >> 24); };
    EXPECT_LT(red(10, 10), 0xF3 * 6 / 10);
    EXPECT_GT(red(270, 480), red(10, 10) + 40);
    int differing = 0;  // the room itself: pixels that are not the dimmed background
    for (int y = 200; y < 760; y += 4)
        for (int x = 20; x < 520; x += 4) differing += std::abs(red(x, y) - red(10, 10)) > 12 ? 1 : 0;
    EXPECT_GT(differing, 500);
}

}  // namespace
}  // namespace velmo
