// The sample tutorial step over the login scene on the real renderer (SDL dummy driver): the dimmed
// screen, the text panel at the top, the hand pointing at Play and the skip button, written to
// $VELMO_SHOT_DIR/tutorial_step.png when that is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/GameObject.h"
#include "host/render/PngCodec.h"
#include "tests/app/RoadScript.h"
#include "tests/game/Scripts/Tutorial/TutorialSampleStage.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

TEST(TutorialScreenshot, TheSampleStepOverTheLoginScene) {
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "tutorial.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, false, false});
    host::SdlBackend* sdl = backend.get();
    host::testing::TempFolder data;
    RoadScript run(data.path(), std::move(backend), bundles);
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    ASSERT_TRUE(run.Until(
        [] {
            auto* login = host::GameObject::FindObjectOfType<UISceneLogin>();
            return login && login->IsReady();
        },
        600, "the login scene ready"))
        << run.failure();

    TutorialSampleStage::UseTerms();
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    host::GameObject* play = host::GameObject::Find("Login Canvas/Play");
    ASSERT_NE(play, nullptr);
    TutorialSampleStage::Build(*manager, play->transform());
    manager->ShowStep("TourLook");
    run.Step(150);  // the fade in, the typing and the atlas

    host::PixelImage shot;
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    run.Step(1);
    LingoLocalizationManager::UseTable(nullptr);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / "tutorial_step.png");

    // Captured rows run top down. The paper behind the overlay reads dark; the text panel at the top
    // stays the panel's light colour; the hand's skin shows just below Play's middle.
    const auto red = [&](int x, int y) { return static_cast<int>(shot.PixelRGBA(x, y) >> 24); };
    EXPECT_LT(red(10, 480), 0xF3 * 5 / 10);
    EXPECT_GT(red(60, 170), 0xF0);
    int skin = 0;
    for (int y = 560; y < 620; ++y)
        for (int x = 200; x < 300; ++x) {
            const std::uint32_t p = shot.PixelRGBA(x, y);
            skin += (p >> 24) > 0xE0 && ((p >> 16) & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) < 0xC8 ? 1 : 0;
        }
    EXPECT_GT(skin, 200);
}

}  // namespace
}  // namespace velmo::testing
