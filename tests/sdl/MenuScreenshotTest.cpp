#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/render/PngCodec.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/support/TempFolder.h"

namespace velmo {
namespace {

// The menu scene on the real renderer (SDL dummy driver): the Room tab between the top bar with its four
// counters and the bottom menu.
TEST(MenuScreenshot, DrawsTheTopBarAndTheBottomMenuAroundTheOpenTab) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::testing::TempFolder folder;
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    ASSERT_TRUE(sdl->started());
    engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
    testing::OpenMenuScene(engine);

    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    engine.Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / "menu.png");

    // Captured rows run top down. Both bars are the panel colour at their ends, the content the paper.
    const auto channel = [](std::uint32_t rgba, int shift) { return (rgba >> shift) & 0xff; };
    const std::uint32_t top = shot.PixelRGBA(4, 10);
    const std::uint32_t bottom = shot.PixelRGBA(4, 960 - 10);
    const std::uint32_t content = shot.PixelRGBA(10, 480);
    for (std::uint32_t bar : {top, bottom}) {
        EXPECT_GT(channel(bar, 8), 225u) << std::hex << bar;  // the panel's blue channel, #FFF8EC
    }
    EXPECT_LT(channel(content, 8), 215u) << std::hex << content;  // the paper's, #F3E3C7
}

}  // namespace
}  // namespace velmo
