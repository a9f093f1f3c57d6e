#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// A shipped room opened in the room scene on the real renderer (SDL dummy driver): the room with its
// silhouettes, fitted to the window, under the dim pause overlay with its play mark.
TEST(RoomSceneScreenshot, AShippedRoomWaitsUnderThePauseOverlay) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.sdl->started());
    ASSERT_TRUE(room.Open(100000));
    EXPECT_GT(room.setup->silhouettes->size(), 0u);
    room.Step(2);

    const host::PixelImage shot = room.Shot("room_scene.png");
    ASSERT_EQ(shot.width, 540);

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
