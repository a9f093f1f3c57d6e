/*
 * Plays one drag in a shipped room with a scripted finger, from the tray's first item to the first
 * silhouette. The silhouettes feed both the game and the tray entries, so entry 0 and silhouette 0
 * belong together. The game's current deco, its glow, the tray's size and the fill count are
 * checked in flight and after the release, and a picture is taken at each stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/core/Transform.h"
#include "host/input/GestureScript.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransform.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

TEST(RoomPuzzleScreenshot, AnItemDraggedOntoItsSilhouetteGlowsAndStaysWhenDropped) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.Open(100000));
    ASSERT_FALSE(room.setup->silhouettes->empty());
    const RoomSceneBuilder::Objects& o = room.objects;
    const auto step = [&](int frames) { room.Step(frames); };
    step(2);
    o.scene->OnClickResumeGame();
    const RoomManager::Silhouettes& shadows = *room.setup->silhouettes;
    o.game->Init(shadows, false);
    std::vector<UIDecoScroll::InfoPtr> infos;
    for (const QLXDecoShadow& s : shadows) {
        auto info = std::make_shared<UIDecoScroll::Info>(s);
        info->WorldDirect = s.Deco()->WorldDirect();
        infos.push_back(info);
    }
    o.tray->Setup(infos);
    step(3);

    const auto shot = [&](const char* name) { return room.Shot(name); };
    UIDecoScrollItem* view = o.tray->GetUIItemByItemIndex(0);
    ASSERT_TRUE(view);
    // Corners 0 and 2 are diagonal, so their mean is the centre of the card. The result serves as
    // a screen point unchanged, while the silhouette's position has to go through the camera.
    const auto corners = dynamic_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
    const host::Vector3 from3 = (corners[0] + corners[2]) * 0.5f;
    const host::Vector2 from{from3.x, from3.y};
    // The finger aims one world unit below the silhouette because a lifted item hangs above the
    // finger.
    const host::Vector3 target = shadows[0].Deco()->transform()->position() - host::Vector3{0, 1, 0};
    const host::Vector3 to3 = o.mainCamera->WorldToScreenPoint(target);
    const host::Vector2 to{to3.x, to3.y};

    host::GestureScript fingers(*room.engine);
    fingers.Down(0, from);
    step(1);
    // One frame runs after each move so the game sees every point; the last step, 12/12, lands
    // exactly on the target.
    for (int i = 1; i <= 12; ++i) {
        fingers.Move(0, host::Vector2::LerpUnclamped(from, to, i / 12.0f));
        step(1);
        if (i == 2) {  // just lifted: the item above the finger, over the tray
            ASSERT_TRUE(o.game->CurrentDeco());
            EXPECT_FALSE(o.game->CurrentDeco()->GlowEffect()->IsShowing());
            shot("room_puzzle_lift.png");
        }
    }
    QLXDeco* dragged = o.game->CurrentDeco();
    ASSERT_TRUE(dragged);
    ASSERT_TRUE(dragged->GlowEffect());
    EXPECT_TRUE(dragged->GlowEffect()->IsShowing());
    // The item has left the tray while still in the air, so a good drop must leave this count
    // unchanged.
    const std::size_t before = o.tray->LstInfos.size();
    EXPECT_EQ(before, shadows.size() - 1);
    const host::PixelImage drag = shot("room_puzzle_drag.png");
    ASSERT_EQ(drag.width, 540);

    fingers.Up(0, to);
    step(3);
    EXPECT_FALSE(o.game->CurrentDeco());
    EXPECT_EQ(o.game->FillCount, 1);
    EXPECT_EQ(o.tray->LstInfos.size(), before);
    EXPECT_FALSE(shadows[0].Deco()->IsShowingShadow());
    const host::PixelImage dropped = shot("room_puzzle_dropped.png");
    ASSERT_EQ(dropped.width, 540);
}

}  // namespace
}  // namespace velmo
