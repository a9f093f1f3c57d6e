#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/render/SpriteRenderer.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

using testing::FillOne;

// The first main room as its own set-up opens it on the real renderer: at the start (silhouettes, the full
// tray in the bottom bar), halfway, and furnished at the win with the tray
// empty.
TEST(RoomPlayScreenshot, TheFirstRoomFromItsStartToTheWin) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.OpenPlayable(100000));
    RoomSceneBuilder::Objects& o = room.objects;
    o.pauseOverlay->SetActive(false);
    room.Step(30);
    FillShadowGame& game = *o.game;
    UIDecoScroll& tray = *o.tray;
    const size_t total = game.ListDecoShadows().size();
    ASSERT_EQ(tray.LstInfos.size(), total);

    const auto red = [](const host::PixelImage& shot, int x, int y) {
        return static_cast<int>(shot.PixelRGBA(x, y) >> 24);
    };
    const host::PixelImage start = room.Shot("room_play_start.png");
    ASSERT_EQ(start.width, 540);

    for (size_t n = 0; n < total / 2; ++n) ASSERT_TRUE(FillOne(game, tray));
    room.Step(30);
    const host::PixelImage half = room.Shot("room_play_half.png");
    int changed = 0;  // the room between the bars, furnished in part
    for (int y = 240; y < 860; y += 4)
        for (int x = 20; x < 520; x += 4) changed += std::abs(red(half, x, y) - red(start, x, y)) > 12 ? 1 : 0;
    EXPECT_GT(changed, 100);

    while (FillOne(game, tray)) {
    }
    EXPECT_TRUE(game.IsWinGame());
    EXPECT_TRUE(tray.LstInfos.empty());
    room.Step(90);
    room.Shot("room_play_won.png");
}

}  // namespace
}  // namespace velmo
