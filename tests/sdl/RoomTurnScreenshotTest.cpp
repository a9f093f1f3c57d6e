#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/Scripts/Effect/CompleteGameFireworks.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "host/render/SpriteRenderer.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

using testing::FillOne;
int Shown(const FillShadowGame& game) {
    int shown = 0;
    for (const QLXDecoShadow& s : game.ListDecoShadows()) shown += s.Deco() && s.Deco()->Spr()->enabled();
    return shown;
}
// Pixels of the rectangle that differ between two shots.
int Changed(const host::PixelImage& a, const host::PixelImage& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) changed += a.PixelRGBA(x, y) != b.PixelRGBA(x, y);
    return changed;
}

// The deco-turn room on the real renderer: its first batch of four in the tray, a puff where the first
// item landed, the fireworks over the finished room, and the completion view with the flash of a new best
// time.
TEST(RoomTurnScreenshot, TheDecoTurnRoomFromItsFirstBatchToTheFireworksAndTheFlash) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.OpenPlayable(100002));
    RoomSceneBuilder::Objects& o = room.objects;
    o.pauseOverlay->SetActive(false);
    room.Step(30);
    FillShadowGame& game = *o.game;
    UIDecoScroll& tray = *o.tray;
    EXPECT_EQ(tray.LstInfos.size(), 4u);
    const host::PixelImage start = room.Shot("room_turn_deco_batch.png");

    ASSERT_TRUE(FillOne(game, tray));
    room.Step(12);  // the puff is growing
    const host::PixelImage puff = room.Shot("room_turn_puff.png");
    EXPECT_GT(Changed(start, puff, 20, 200, 520, 800), 50) << "the item and its puff";

    while (FillOne(game, tray)) {
    }
    ASSERT_TRUE(game.IsWinGame());
    room.Step(56);  // the bursts came at 0.5 s; the camera rises
    ASSERT_TRUE(o.fireworks->Fireworks()->activeSelf());
    const host::PixelImage fireworks = room.Shot("room_turn_fireworks.png");
    EXPECT_GT(Changed(start, fireworks, 0, 0, 540, 200), 1000) << "the sky fills the top of the view";

    // The completion view reveals itself; on a new best time the flash goes off behind it (asked for here:
    // the scene has no player data to compare the time with).
    for (int i = 0; i < 240; ++i) room.Step(1);
    o.effects->ShowEffectFireworkFlash();
    room.Step(6);
    room.Shot("room_turn_complete_flash.png");
    EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted));
}

// The limited-tray room: three silhouettes shown, the tray holding their items and a decoy.
TEST(RoomTurnScreenshot, TheLimitedTurnRoomShowsItsTurnAndADecoy) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.OpenPlayable(100006));
    RoomSceneBuilder::Objects& o = room.objects;
    o.pauseOverlay->SetActive(false);
    room.Step(30);
    EXPECT_EQ(Shown(*o.game), 3);
    EXPECT_EQ(o.tray->LstInfos.size(), 4u);
    room.Shot("room_turn_limited.png");
}

}  // namespace
}  // namespace velmo
