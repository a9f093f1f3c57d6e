// The scripted road from login into a room and back, on the real renderer: the same script as the null
// backend's, with a picture of the login, a room in play, the result popup, the menu after the return,
// the tutorial's steps, its join card and its reward, written to $VELMO_SHOT_DIR when that is set. Under ./test.sh it runs on the dummy video driver's software
// renderer, drawing only the frames it captures.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='RoadRun*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/backend/sdl/SdlBackend.h"
#include "host/render/PngCodec.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {
namespace {

TEST(RoadRunScreenshot, TheLoginARoomTheResultAndTheMenuAfterTheReturn) {
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle"))
        GTEST_SKIP() << "no packed bundles at " << bundles;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, false, false, true});
    host::SdlBackend* sdl = backend.get();
    host::testing::TempFolder data;
    RoadScript run(data.path(), std::move(backend), bundles);
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    std::map<std::string, host::PixelImage> shots;
    run.onMoment = [&](const std::string& moment) {
        if (shots.count(moment)) return;
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&, moment](host::PixelImage image) { shots[moment] = std::move(image); });
        run.Step(1);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"); dir && shots.count(moment))
            host::PngCodec::EncodeToFile(shots[moment], std::filesystem::path(dir) / ("road_" + moment + ".png"));
    };
    ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
    ASSERT_TRUE(run.PlayTutorialFirstRoom()) << run.failure();
    ASSERT_TRUE(run.JoinTheTutorialRoom()) << run.failure();
    ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
    ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    ASSERT_TRUE(run.ClaimTheTutorialReward()) << run.failure();
    for (const char* moment : {"login", "room", "result", "menu", "SecondRoomEnergy", "SecondRoomJoin", "reward"}) {
        ASSERT_TRUE(shots.count(moment)) << moment;
        EXPECT_EQ(shots[moment].width, 540) << moment;
        EXPECT_EQ(shots[moment].height, 960) << moment;
    }
}

}  // namespace
}  // namespace velmo::testing
