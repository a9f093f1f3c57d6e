// The Challenge view on the real renderer, after the two tutorial rooms: the daily challenge tab with
// today's cards, the slider and its gifts, again after two rooms with the first gift ready and its claim,
// and the find-out tab with its card, its room in play and its reward cards, written to $VELMO_SHOT_DIR
// when that is set. Under ./test.sh it runs on the dummy video driver's software renderer.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='ChallengeRoad*'

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "tests/sdl/SdlRoadRun.h"

namespace velmo::testing {
namespace {

TEST(ChallengeRoadScreenshot, TheDailyChallengeTabAndTheFindoutTab) {
    SdlRoadRun road("101000");
    if (!road.Ready()) GTEST_SKIP() << road.Why();
    RoadScript& run = road.run();
    std::map<std::string, host::PixelImage> shots;
    run.onMoment = [&](const std::string& moment) {
        if (moment == "challenge" || moment == "findout" || moment == "gift" || moment == "findout_room" ||
            moment == "cards") {
            const std::string name = shots.count(moment) ? moment + "_again" : moment;
            shots[name] = road.Capture("challenge_" + name);
        }
    };
    ASSERT_TRUE(run.PlayThroughTheTutorial()) << run.failure();
    ASSERT_TRUE(run.OpenChallengeTab()) << run.failure();
    // Two rooms done: the first gift is ready, then claimed.
    for (int i = 0; i < 2; ++i) {
        const int room = RoadScript::ShownChallengeTab()->Data()[static_cast<std::size_t>(i)].ID;
        ASSERT_TRUE(run.StartChallengeRoom(room)) << run.failure();
        ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();
        ASSERT_TRUE(run.ClaimAndBackToMenu()) << run.failure();
    }
    ASSERT_TRUE(run.OpenChallengeTab()) << run.failure();
    ASSERT_TRUE(run.ClaimChallengeGift(0)) << run.failure();
    ASSERT_TRUE(run.StartFindoutFromTab()) << run.failure();
    ASSERT_TRUE(run.PlayFindoutToWin()) << run.failure();
    ASSERT_TRUE(run.PickACardAndBackToMenu()) << run.failure();
    for (const char* moment : {"challenge", "challenge_again", "gift", "findout", "findout_room", "cards"}) {
        ASSERT_TRUE(shots.count(moment)) << moment;
        EXPECT_EQ(shots[moment].width, 540) << moment;
        EXPECT_EQ(shots[moment].height, 960) << moment;
    }
}

}  // namespace
}  // namespace velmo::testing
