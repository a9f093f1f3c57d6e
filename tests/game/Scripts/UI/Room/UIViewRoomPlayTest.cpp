// The in-room view as the room scene builds it: registered as "RoomPlay", its two bars on the 540 x 960
// screen with the tray in the bottom one, and what a show does with and without its parameter.
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

using host::Vector3;

class UIViewRoomPlayTest : public testing::RoomSceneFixture {
protected:
    UIViewRoomPlayTest() {
        OpenRoom(UISceneRoom::Param());  // a wonder stand-in that opens no view
        RunChange();
    }
    UIViewRoomPlay* View() const {
        return UIRoomViewManager::Instance()->ViewManager()->GetViewByName<UIViewRoomPlay>("RoomPlay");
    }
    void Show(tarn::ui::UIParameter param) {
        UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, std::move(param));
        Frames(20);
    }
    // The rect's lower-left and upper-right corners on the screen.
    static std::pair<Vector3, Vector3> Corners(host::RectTransform* rect) {
        const auto c = rect->GetWorldCorners();
        return {c[0], c[2]};
    }
};

TEST_F(UIViewRoomPlayTest, TheSceneRegistersItHiddenWithTheTrayInItsBottomBar) {
    ASSERT_TRUE(View());
    EXPECT_EQ(View(), roomPlay.Get());
    EXPECT_FALSE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomPlay));
    EXPECT_EQ(View()->Tray(), tray.Get());
    EXPECT_TRUE(tray->transform()->IsChildOf(View()->BottomBar()));
    EXPECT_EQ(game->scene().rectTransformTop.Get(), View()->TopBar()) << "the puzzle's two bars";
    EXPECT_EQ(game->scene().rectTransformBottom.Get(), View()->BottomBar());

    // In the canvas's 540 x 960 units, measured from the view's own full-screen rect.
    host::Canvas::ForceUpdateCanvases();
    const auto [screenMin, screenMax] = Corners(static_cast<host::RectTransform*>(View()->transform()));
    const float unit = (screenMax.x - screenMin.x) / 540;
    ASSERT_GT(unit, 0);
    EXPECT_NEAR((screenMax.y - screenMin.y) / unit, 960, 0.5);
    const float bottom = screenMin.y;  // lambdas capture variables, not bindings
    const auto y = [&](float worldY) { return (worldY - bottom) / unit; };
    const auto [topMin, topMax] = Corners(View()->TopBar());
    EXPECT_NEAR(y(topMax.y), 960, 0.5);
    EXPECT_NEAR(y(topMin.y), 960 - UIViewRoomPlay::kTopBarHeight, 0.5);
    EXPECT_NEAR((topMax.x - topMin.x) / unit, 540, 0.5);
    const auto [bottomMin, bottomMax] = Corners(View()->BottomBar());
    EXPECT_NEAR(y(bottomMin.y), 0, 0.5);
    EXPECT_NEAR(y(bottomMax.y), UIViewRoomPlay::kBottomBarHeight, 0.5);
    const auto [trayMin, trayMax] = Corners(static_cast<host::RectTransform*>(tray->transform()));
    EXPECT_NEAR(y(trayMin.y), 0, 0.5);
    EXPECT_NEAR(y(trayMax.y), UIViewRoomPlay::kTrayHeight, 0.5);
    const auto [rowMin, rowMax] = Corners(View()->BottomButtons());
    EXPECT_NEAR(y(rowMin.y), y(trayMax.y), 0.5) << "the button row stands on the tray";
    EXPECT_NEAR(y(rowMax.y), y(bottomMax.y), 0.5);
}

TEST_F(UIViewRoomPlayTest, AShowFillsTheTrayOnlyWhenAskedAndWithoutAParameterOnlyLogs) {
    const UIViewRoomPlay::Param defaults;
    EXPECT_TRUE(defaults.NeedSetupScroll);
    EXPECT_TRUE(defaults.LstDecos.empty());
    EXPECT_EQ(defaults.TotalShadows, 0);

    Show(nullptr);
    EXPECT_TRUE(log->Contains("param is null"));
    EXPECT_FALSE(View()->param());

    auto entry = std::make_shared<UIDecoScrollItem::Info>();
    entry->Id = 7101;
    auto dealt = std::make_shared<UIViewRoomPlay::Param>();
    dealt->NeedSetupScroll = false;  // a mode controller deals the tray itself
    dealt->LstDecos = {entry};
    View()->Hide(true, false);  // a shown view only runs its shown hook again
    Show(dealt);
    EXPECT_EQ(View()->param(), dealt);
    EXPECT_TRUE(tray->LstInfos.empty());

    View()->Hide(true, false);
    auto filled = std::make_shared<UIViewRoomPlay::Param>();
    filled->LstDecos = {entry};
    filled->TotalShadows = 1;
    Show(filled);
    ASSERT_EQ(tray->LstInfos.size(), 1u);
    EXPECT_EQ(tray->LstInfos[0], entry);
    EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomPlay));
}

}  // namespace
}  // namespace velmo
