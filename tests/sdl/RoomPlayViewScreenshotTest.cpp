#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/ui/RectTransform.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// A shipped room in play on the real renderer (SDL dummy driver): off the pause overlay, the tray filled
// with the room's items, the in-room view's counter, back and settings on the top bar and its row of
// buttons above the tray.
TEST(RoomPlayViewScreenshot, AShippedRoomInPlayShowsTheViewsBarsAroundTheRoom) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.sdl->started());
    ASSERT_TRUE(room.Open(100000));
    const RoomManager::Silhouettes& shadows = *room.setup->silhouettes;
    room.objects.scene->OnClickResumeGame();
    room.objects.game->Init(shadows, false);
    std::vector<QLXDecoShadow*> pointers;
    for (const QLXDecoShadow& s : shadows) pointers.push_back(const_cast<QLXDecoShadow*>(&s));
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    param->LstDecos = *UIDecoScroll::ConverQLXShadowToItemInfo(&pointers);
    param->TotalShadows = static_cast<int>(shadows.size());
    UIRoomViewManager::Instance()->HideView(UIRoomViewManager::RoomViewType::RoomPlay, true);
    UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
    room.Step(40);

    const host::PixelImage shot = room.Shot("room_play_view.png");
    ASSERT_EQ(shot.width, 540);
    const UIViewRoomPlay::Widgets& w = room.objects.roomPlay->widgets();
    EXPECT_EQ(w.txtCounter->text(), "0/" + std::to_string(shadows.size()));
    EXPECT_EQ(room.objects.tray->LstInfos.size(), shadows.size());

    // The hint button's green (#5DBB63) above the tray on the right, the back button's blue (#5B9BD5) at
    // the top left (y downwards in the shot, the canvas 540 x 960 as the shot).
    const auto rgb = [&](int x, int y) { return shot.PixelRGBA(x, y) >> 8; };
    const auto near = [](std::uint32_t c, std::uint32_t want) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 24)
                return false;
        return true;
    };
    // Probed on the face beside the icon, half-way up: 10 px in from the button's left edge.
    const auto face = [&](const host::Component* button) {
        const auto corners = static_cast<const host::RectTransform*>(button->transform())->GetWorldCorners();
        const int x = static_cast<int>(corners[0].x) + 10;
        const int y = 960 - static_cast<int>((corners[0].y + corners[2].y) / 2);
        return rgb(x, y);
    };
    EXPECT_TRUE(near(face(w.btnHint.Get()), 0x5DBB63)) << std::hex << face(w.btnHint.Get());
    EXPECT_TRUE(near(face(w.btnBack.Get()), 0x5B9BD5)) << std::hex << face(w.btnBack.Get());
}

}  // namespace
}  // namespace velmo
