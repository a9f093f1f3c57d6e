// The scripted road from login into a room and back, on the real renderer: the same script as the null
// backend's, with a picture of the login, a room in play, the result popup, the menu after the return,
// the tutorial's steps, its join card and its reward, written to $VELMO_SHOT_DIR when that is set. Under ./test.sh it runs on the dummy video driver's software
// renderer, drawing only the frames it captures.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='RoadRun*'

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/sdl/SdlRoadRun.h"

namespace velmo::testing {
namespace {

TEST(RoadRunScreenshot, TheLoginARoomTheResultAndTheMenuAfterTheReturn) {
    SdlRoadRun road("101000");
    if (!road.Ready()) GTEST_SKIP() << road.Why();
    RoadScript& run = road.run();
    std::map<std::string, host::PixelImage> shots;
    run.onMoment = [&](const std::string& moment) {
        if (!shots.count(moment)) shots[moment] = road.Capture("road_" + moment);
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
