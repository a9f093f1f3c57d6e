// The home editor's scripted road on the real renderer: the same stretches as the null backend's run (the
// Hive tab, a room bought and opened, furnished from the catalogue, applied through the checkout), with a
// picture at each, written to $VELMO_SHOT_DIR as hive_road_<moment>.png when that is set.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='HiveRoad*'

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/app/HiveRoad.h"
#include "tests/sdl/SdlRoadRun.h"

namespace velmo::testing {
namespace {

TEST(HiveRoadScreenshot, TheHomeARoomOpenedFurnishedAndTheCheckout) {
    SdlRoadRun sdl("101000");
    if (!sdl.Ready()) GTEST_SKIP() << sdl.Why();
    RoadScript& run = sdl.run();
    std::map<std::string, host::PixelImage> shots;
    const auto shoot = [&](const std::string& moment) { shots[moment] = sdl.Capture("hive_road_" + moment); };
    HiveRoad road(run);
    ASSERT_TRUE(road.PrepareThePlayer()) << road.failure() << run.failure();
    ASSERT_TRUE(road.OpenHiveTab()) << road.failure() << run.failure();
    shoot("home");
    host::Vector2 at;
    ASSERT_TRUE(road.BuyARoom(at)) << road.failure() << run.failure();
    ASSERT_TRUE(road.OpenRoom(at)) << road.failure() << run.failure();
    shoot("edit");
    HiveRoad::Seen seen;
    ASSERT_TRUE(road.Furnish(at, seen, shoot)) << road.failure() << run.failure();
    ASSERT_TRUE(road.Checkout(shoot)) << road.failure() << run.failure();
    shoot("applied");
    for (const char* moment : {"home", "edit", "catalogue", "placed", "wall", "tiles", "checkout", "applied"}) {
        ASSERT_TRUE(shots.count(moment)) << moment;
        EXPECT_EQ(shots[moment].width, 540) << moment;
    }
}

}  // namespace
}  // namespace velmo::testing
