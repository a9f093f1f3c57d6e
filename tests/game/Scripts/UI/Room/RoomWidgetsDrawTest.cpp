// The tray, a room card and a coin in flight as the renderer receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Scripts/Effect/ImageColorEffect.h"
#include "game/Scripts/UI/Room/UIDoJump.h"
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/FrameRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "tests/game/Scripts/UI/Room/TrayFixture.h"

namespace velmo {
namespace {

using testing::TrayFixture;

const host::DrawCommand* CommandOf(const host::DrawList& list, const host::Object* source) {
    for (const host::DrawCommand& cmd : list.commands)
        if (cmd.source.Get() == source) return &cmd;
    return nullptr;
}

TEST_F(TrayFixture, TheTrayDrawsItsIconsAlongTheBottomSizedMirroredAndTinted) {
    hint->hinted = {{2, 0, 1}};
    tray->Setup({Entry(1, 0, 0, {200, 120}), Entry(2, 0, 1, {120, 200}), Entry(3, 0, 3, {400, 300})});
    Frames(60);  // the hinted item's pulse is at its target after a second
    const host::DrawList& list = engine->Service<host::FrameRenderer>().drawList();
    for (int i = 0; i < 3; ++i) {
        UIDecoScrollItem* item = tray->GetUIItemByItemIndex(i);
        ASSERT_NE(item, nullptr);
        const host::DrawCommand* cmd = CommandOf(list, item->Icon());
        ASSERT_NE(cmd, nullptr) << i;
        const host::Rect r = cmd->ScreenRect();
        EXPECT_LE(r.yMax(), 140.5f) << i;  // inside the 140 px strip at the bottom of the screen
        const bool mirrored = cmd->corners[0].x > cmd->corners[3].x;
        EXPECT_EQ(mirrored, i != 0) << i;
        const host::Color tint = i == 1 ? item->ColorEffect()->_targetColor : host::Color::white();
        EXPECT_NEAR(cmd->color.g, tint.g, 0.01f) << i;
        EXPECT_NEAR(cmd->color.b, tint.b, 0.01f) << i;
    }
    // Every icon is fitted into the same box (250 less its padding, drawn at half size) keeping its aspect,
    // small sprites scaled up as large ones are scaled down; every card is one width.
    const float box = (UIDecoScrollItem::kIconSize - 2 * UIDecoScrollItem::kIconPadding) * 0.5f;
    const host::Vector2 sizes[] = {{200, 120}, {120, 200}, {400, 300}};
    for (int i = 0; i < 3; ++i) {
        UIDecoScrollItem* item = tray->GetUIItemByItemIndex(i);
        const host::Rect r = CommandOf(list, item->Icon())->ScreenRect();
        EXPECT_NEAR(std::max(r.width, r.height), box, 0.5f) << i;
        EXPECT_NEAR(r.width / r.height, sizes[i].x / sizes[i].y, 0.01f) << i;
        EXPECT_EQ(static_cast<host::RectTransform*>(item->transform())->sizeDelta().x,
                  static_cast<host::RectTransform*>(tray->GetUIItemByItemIndex(0)->transform())->sizeDelta().x);
    }
}

TEST_F(TrayFixture, ACoinInFlightIsDrawnBetweenItsEnds) {
    auto* jumps = UIDoJumpManager::Create(canvas->transform());
    UIInputBlockingPanel::Create(canvas->transform());
    host::RectTransform* from = MakeImage(canvas, "From", 100, 100, 10, 10)->rectTransform();
    host::RectTransform* to = MakeImage(canvas, "To", 700, 700, 10, 10)->rectTransform();
    Frame();
    UIDoJumpManager::JumpSetting setting;
    setting.Duration = 2;
    jumps->Play(UIDoJumpManager::Type::Single, {QLXItem(ItemType::Coin, "1", 5), from, to, nullptr}, nullptr, setting);
    Frames(60);
    const host::DrawList& list = engine->Service<host::FrameRenderer>().drawList();
    UIDoJumpGroup* group = host::GameObject::FindObjectsOfType<UIDoJumpGroup>().front();
    const host::DrawCommand* coin = CommandOf(list, group->Jumps()[0]->Item()->Icon()->ImgIcon());
    ASSERT_NE(coin, nullptr);
    const host::Rect r = coin->ScreenRect();
    // Half way on the straight line from (105, 105) to (705, 705), the jump's hop above it.
    EXPECT_NEAR(r.center().x, 405, 15);
    EXPECT_GT(r.center().y, 390);
}

}  // namespace
}  // namespace velmo
